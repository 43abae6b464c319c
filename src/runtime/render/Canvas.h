// Where drawables paint. Private to the runtime, because it brings in Cairo.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "runtime/display/Geometry.h"

namespace rt {

struct Canvas {
  cairo_t* cairo;

  void setColor(std::uint32_t rgb, double alpha) const;
  void addRoundRect(const Rect& box, double radius) const;
};

}  // namespace rt
