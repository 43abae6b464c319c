/*
 * Keeps the draw list of the last frame and compares each new one with it, so that only the pixel
 * boxes that differ are painted again. A frame is listed first, then compared, then painted from
 * the stored list straight into the caller's pixels. The stored list and the stored target belong
 * together, and the comparison counts only while the same buffer comes back. Screenshots take a
 * lister and a surface of their own and leave that state as it is.
 */
#include "runtime/render/Renderer.h"

#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"
#include "runtime/render/RasterCache.h"

namespace rt {

struct Renderer::State {
  // Widens the visible area by the side margin on both sides: a margin of 10 turns x 0, width 640
  // into x -10, width 660. The result is cut to the screen in pixels.
  DrawList list(DrawLister& by, const Stage& stage, const PixelBox& screen) const {
    const Matrix toScreen = stage.toScreen();
    Rect area = visibleArea;
    area.x -= stage.sideMargin();
    area.width += 2 * stage.sideMargin();
    return by.list(stage, toScreen, PixelBox::nearest(toScreen.apply(area)).intersected(screen),
                   clock->steadyTime());
  }

  Rect visibleArea;
  std::uint32_t surround;
  std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
  DrawLister lister{DrawLister::Quality::Quick};
  DrawList shown;
  PixelBuffer target;  ///< which holds `shown`
};

Renderer::Renderer(const Rect& visibleArea, std::uint32_t surround)
    : state_(std::make_unique<State>(State{visibleArea, surround})) {}

Renderer::~Renderer() {
  if (state_->target.pixels) RasterCache::shared().setScreenScale(0);
}

void Renderer::setClock(std::shared_ptr<const Clock> clock) { state_->clock = std::move(clock); }

std::vector<PixelRect> Renderer::draw(const Stage& stage, const PixelBuffer& target) {
  const PixelBox screen{0, 0, target.width, target.height};
  if (!target.pixels || screen.empty()) return {};
  RasterCache::shared().setScreenScale(stage.toScreen().a);
  DrawList items = state_->list(state_->lister, stage, screen);
  // A new address, size or stride makes the whole screen one change.
  const auto changes = target == state_->target ? changesBetween(state_->shown, items) : std::vector{screen};
  // Stored even when nothing changed, so that the next frame is compared with this one.
  state_->shown = std::move(items);
  state_->target = target;

  std::vector<PixelRect> changed;
  if (changes.empty()) return changed;
  const Surface surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(target.pixels),
                                                            CAIRO_FORMAT_RGB24, target.width, target.height,
                                                            target.stride));
  for (const PixelBox& box : changes) {
    paintList(surface.get(), state_->shown, box, state_->surround);
    changed.push_back({box.left, box.top, box.width(), box.height()});
  }
  cairo_surface_flush(surface.get());
  return changed;
}

// An empty target equals no buffer that draw() accepts, since null pixels are turned away there.
void Renderer::invalidate() { state_->target = {}; }

bool Renderer::settled() const { return state_->lister.settled(); }

bool Renderer::saveScreenshot(const Stage& stage, const std::string& path) const {
  const PixelBox screen = PixelBox::nearest(stage.screen());
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, screen.width(), screen.height()));
  // A separate lister keeps settled() speaking for the frames of draw() alone.
  DrawLister lister(DrawLister::Quality::Sharp);
  paintList(surface.get(), state_->list(lister, stage, screen), screen, state_->surround);
  return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace rt
