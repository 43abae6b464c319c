/*
 * Does the arithmetic on boxes and affine matrices with which display objects convert coordinates,
 * gather bounds and test hits.
 */
#include "runtime/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace rt {

bool Rect::contains(Point point) const {
  return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
}

bool Rect::touches(const Rect& other) const {
  return x <= other.right() && other.x <= right() && y <= other.bottom() && other.y <= bottom();
}

Rect Rect::united(const Rect& other) const {
  // Empty means no extent either way, so a flat box, say 10 wide and 0 high, still counts.
  if (other.empty()) return *this;
  if (empty()) return other;
  const double left = std::min(x, other.x), top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
  const double left = std::max(x, other.x), top = std::max(y, other.y);
  const Rect common{left, top, std::min(right(), other.right()) - left,
                    std::min(bottom(), other.bottom()) - top};
  // Boxes that merely share an edge touch but have no common area: spans 0 to 10 and 10 to 20 give
  // the empty box at the origin.
  return common.width > 0 && common.height > 0 ? common : Rect{};
}

Point Matrix::apply(Point point) const {
  return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Matrix::apply(const Rect& box) const {
  const Point corner = apply(Point{box.x, box.y});
  // The box's two edges as transformed vectors; their negative parts move the corner, their
  // absolute parts add up to the size. A quarter turn (a 0, b 1, c -1, d 0) takes a 10 by 4 box at
  // the origin to x -4, y 0, 4 by 10.
  const Point across{a * box.width, b * box.width}, down{c * box.height, d * box.height};
  return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Matrix Matrix::inverted() const {
  const double det = a * d - b * c;
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace rt
