// Small helpers for geometry and arrays.
#pragma once

#include <cmath>

#include "runtime/display/Geometry.h"

namespace tovra::Utility {

/// The distance between two numbers, and between two points.
inline double _abs2pt(double val1, double val2) { return std::abs(val1 - val2); }
inline double _absXY(rt::Point first, rt::Point second) {
  const double dx = first.x - second.x, dy = first.y - second.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace tovra::Utility
