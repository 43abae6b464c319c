/*
 * Opens a window in the device's proportions and paints the stage into its surface in software.
 * The renderer draws on a canvas, either the surface itself or a back buffer, and reports the
 * rectangles that changed; only those are copied and presented. toStage goes the other way and
 * takes the mouse to the stage.
 */
#include "host/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "runtime/AppConfig.h"
#include "runtime/display/Stage.h"

namespace tovra::host {
namespace {

constexpr const char* kTitle = "ミルトヴァ";
constexpr double kShareOfMonitor = 0.9;
constexpr int kSmallestWidth = 160, kSmallestHeight = 280;
/// The art reaches no further on a tall screen.
constexpr double kTallestDisplay = 1270;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

rt::Rect visibleAreaOf(const rt::AppConfig& config) {
  // The height, in stage units, of a screen that the stage fills in width. For a stage of 640 by
  // 1120 on a screen of 1080 by 2400 it is 1422, cut to 1270, and the area starts at (1120 - 1270)
  // / 2 = -75. On a wider screen the stage's own height stays.
  const double tall = config.stageWidth * config.device.screenHeight / config.device.screenWidth;
  const double height = std::max(config.stageHeight, std::min(tall, kTallestDisplay));
  return {0, (config.stageHeight - height) / 2, config.stageWidth, height};
}

SDL_Window* openWindow(const rt::DeviceInfo& device) {
  // Kept if SDL cannot tell the monitor's bounds.
  SDL_Rect monitor{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &monitor);
  // The tighter side decides. A device of 1080 by 1920 on a monitor of 1920 by 1080 gets 0.9 *
  // 0.5625, a window of about 547 by 972.
  const double scale = kShareOfMonitor * std::min(static_cast<double>(monitor.w) / device.screenWidth,
                                                  static_cast<double>(monitor.h) / device.screenHeight);
  SDL_Window* window = SDL_CreateWindow(
      kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(device.screenWidth * scale),
      static_cast<int>(device.screenHeight * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) fail("cannot open a window");
  SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
  return window;
}

}  // namespace

Window::Sdl::Sdl() {
  // The hints come before SDL_Init, since SDL reads some of them only as it starts.
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to show the game on");

  // With no display SDL falls back on a window that nobody can see, which is of use only if it was asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // Called by hand, because the destructor does not run for a constructor that throws.
    SDL_Quit();
    throw std::runtime_error("there is no display to show the game on");
  }
  // X11 can take just the changed pixels, where a texture would be presented whole.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL may start with text input on; Input turns it on when a field gets the focus.
  SDL_StopTextInput();
}

Window::Sdl::~Sdl() { SDL_Quit(); }

void Window::Destroy::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void Window::Destroy::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Window::Window(const rt::AppConfig& config)
    : visibleArea_(visibleAreaOf(config)), renderer_(visibleArea_), window_(openWindow(config.device)) {}

Window::~Window() = default;

bool Window::minimised() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED; }

SDL_Surface& Window::canvasFor(SDL_Surface& screen) {
  if (screen.format->format == SDL_PIXELFORMAT_RGB888) return screen;
  // Made again whenever the size differs, so that a pixel has the same place on the canvas and on
  // the screen.
  if (!backBuffer_ || backBuffer_->w != screen.w || backBuffer_->h != screen.h) {
    backBuffer_.reset(SDL_CreateRGBSurfaceWithFormat(0, screen.w, screen.h, 32, SDL_PIXELFORMAT_RGB888));
    if (!backBuffer_) fail("cannot draw in the window");
  }
  return *backBuffer_;
}

void Window::draw(rt::Stage& stage) {
  if (minimised()) return;
  // Fetched for each draw, because SDL replaces the surface when the window is resized.
  SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
  if (!screen) fail("cannot draw in the window");
  SDL_Surface& canvas = canvasFor(*screen);
  stage.setScreenSize(canvas.w, canvas.h);

  std::vector<SDL_Rect> changed;
  for (const rt::PixelRect& part : renderer_.draw(stage, {canvas.pixels, canvas.w, canvas.h, canvas.pitch})) {
    // A copy, since SDL_BlitSurface writes the clipped rectangle back into its last argument.
    SDL_Rect box = changed.emplace_back(SDL_Rect{part.x, part.y, part.width, part.height});
    if (&canvas != screen) SDL_BlitSurface(&canvas, &changed.back(), screen, &box);
  }
  if (!changed.empty())
    SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
}

rt::Matrix Window::toStage(const rt::Stage& stage) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // The scale comes first, from window units to pixels. In a window 500 units wide with 1000
  // pixels, x = 250 becomes pixel 500, which the inverse of toScreen then takes to the stage.
  return stage.toScreen().inverted() *
         rt::Matrix{.a = stage.screen().width / width, .d = stage.screen().height / height};
}

}  // namespace tovra::host
