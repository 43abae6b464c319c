/*
 * Sets the colour of a Cairo context and adds box outlines to its path; filling them is left to
 * the caller.
 */
#include "runtime/render/Canvas.h"

#include <algorithm>
#include <numbers>

namespace rt {

void Canvas::setColor(std::uint32_t rgb, double alpha) const {
  const auto channel = [rgb](int shift) { return ((rgb >> shift) & 0xFF) / 255.0; };
  cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), alpha);
}

void Canvas::addRoundRect(const Rect& box, double radius) const {
  // In a box of 100 by 20 a radius of 30 becomes 10, so that the corners never overlap.
  radius = std::min({radius, box.width / 2, box.height / 2});
  if (radius <= 0) {
    cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    return;
  }
  constexpr double kQuarter = std::numbers::pi / 2;
  // Without this, a line would join the current point to the first arc.
  cairo_new_sub_path(cairo);
  cairo_arc(cairo, box.right() - radius, box.y + radius, radius, -kQuarter, 0);
  cairo_arc(cairo, box.right() - radius, box.bottom() - radius, radius, 0, kQuarter);
  cairo_arc(cairo, box.x + radius, box.bottom() - radius, radius, kQuarter, 2 * kQuarter);
  cairo_arc(cairo, box.x + radius, box.y + radius, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cairo);
}

}  // namespace rt
