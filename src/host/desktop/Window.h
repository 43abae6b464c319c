// The game's window. It owns SDL's start and end, so it is made first and destroyed last.
#pragma once

#include <memory>

#include "runtime/display/Geometry.h"
#include "runtime/render/Renderer.h"

struct SDL_Surface;
struct SDL_Window;

namespace rt {
struct AppConfig;
}

namespace tovra::host {

class Window {
 public:
  /// Has the shape of the device's screen, as large as suits the monitor. Throws std::runtime_error if there
  /// is no display.
  explicit Window(const rt::AppConfig& config);
  ~Window();

  /// Fits the stage to the window and shows what has changed.
  void draw(rt::Stage& stage);
  /// The window was uncovered or resized: the next draw is a whole one.
  void invalidate() { renderer_.invalidate(); }
  bool minimised() const;
  /// False while it still has something to sharpen.
  bool settled() const { return minimised() || renderer_.settled(); }

  /// From the mouse's coordinates, which on a dense monitor are not pixels, to the stage's.
  rt::Matrix toStage(const rt::Stage& stage) const;
  /// The part of the stage that the device would show; the rest of the window is a border.
  const rt::Rect& visibleArea() const { return visibleArea_; }

 private:
  struct Sdl {
    Sdl();
    ~Sdl();
  };
  struct Destroy {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Surface* surface) const;
  };
  SDL_Surface& canvasFor(SDL_Surface& screen);

  Sdl sdl_;
  rt::Rect visibleArea_;
  rt::Renderer renderer_;
  std::unique_ptr<SDL_Window, Destroy> window_;
  std::unique_ptr<SDL_Surface, Destroy> backBuffer_;  ///< only where the screen has another pixel format
};

}  // namespace tovra::host
