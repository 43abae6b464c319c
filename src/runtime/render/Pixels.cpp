/*
 * Rounds real rectangles to boxes of whole pixels, combines such boxes, and wraps the few Cairo
 * calls that rasters need. Rounded edges pass through one clamp, so adding margins and offsets to
 * them stays well within int. Surfaces come back with an owner, while the functions that clip,
 * transform or paint change the state of the caller's context and leave saving it to the caller.
 */
#include "runtime/render/Pixels.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Numbers.h"

namespace rt {
namespace {

/// Far off any screen, and far from overflow.
int pixel(double whole) { return std::clamp(toInt(whole), -(1 << 22), 1 << 22); }

}  // namespace

// The slack absorbs rounding errors: a right edge of 10.0000001 ends at 10, not 11, and a left
// edge of 2.9999999 starts at 3, not 2.
PixelBox PixelBox::around(const Rect& box) {
  constexpr double kSlack = 1e-6;
  return {pixel(std::floor(box.x + kSlack)), pixel(std::floor(box.y + kSlack)),
          pixel(std::ceil(box.right() - kSlack)), pixel(std::ceil(box.bottom() - kSlack))};
}

PixelBox PixelBox::nearest(const Rect& box) {
  const auto near = [](double edge) { return pixel(std::floor(edge + 0.5)); };
  return {near(box.x), near(box.y), near(box.right()), near(box.bottom())};
}

Rect PixelBox::rect() const { return {1.0 * left, 1.0 * top, 1.0 * width(), 1.0 * height()}; }

PixelBox PixelBox::intersected(const PixelBox& other) const {
  const PixelBox both{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                      std::min(bottom, other.bottom)};
  // Boxes that lie apart would give a negative width or height; one form for every empty result
  // keeps `==` usable.
  return both.empty() ? PixelBox{} : both;
}

PixelBox PixelBox::united(const PixelBox& other) const {
  // Without this an empty box would stretch the result: {0, 0, 0, 0} and {5, 5, 6, 6} would give
  // {0, 0, 6, 6}.
  if (empty() || other.empty()) return empty() ? other : *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

Surface makeSurface(int width, int height) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

Surface surfaceOver(std::uint32_t* pixels, int width, int height) {
  return Surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, width * sizeof *pixels));
}

std::uint32_t* rowOf(cairo_surface_t* surface, int y) {
  // The stride counts bytes, so it is applied before the cast to words.
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) + y * stride);
}

Matrix currentMatrix(cairo_t* cairo) {
  cairo_matrix_t m;
  cairo_get_matrix(cairo, &m);
  return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void transform(cairo_t* cairo, const Matrix& matrix) {
  const cairo_matrix_t m{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
  cairo_transform(cairo, &m);
}

void clipTo(cairo_t* cairo, const Rect& box) {
  // The rectangle joins the current path, and the clip can only shrink what was already clipped.
  cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
  cairo_clip(cairo);
}

void paintSurface(cairo_t* cairo, cairo_surface_t* surface, double x, double y, double alpha) {
  cairo_set_source_surface(cairo, surface, x, y);
  // The default filter is twenty times slower when it shrinks.
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cairo, alpha);
}

bool isDrawable(const Matrix& m) {
  constexpr double kLeastScale = 1e-3;
  const double determinant = std::abs(m.a * m.d - m.b * m.c);
  const double longest = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  // The determinant over the longer axis is how thin the plane gets: scales of 2 and 0.0005 give
  // 0.001, below the bound of 0.002. One sum tests all three terms, as infinity or NaN in any of
  // them carries through.
  return std::isfinite(determinant + m.tx + m.ty) && determinant > kLeastScale * longest;
}

}  // namespace rt
