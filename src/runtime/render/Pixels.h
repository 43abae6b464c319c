// Boxes of whole pixels, and owners for Cairo's objects. Private to the runtime.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "runtime/display/Geometry.h"

namespace rt {

struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  /// Every pixel that `box` touches, and the pixels whose middles it covers.
  static PixelBox around(const Rect& box);
  static PixelBox nearest(const Rect& box);

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  std::int64_t area() const { return empty() ? 0 : std::int64_t{width()} * height(); }
  Rect rect() const;
  PixelBox moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
  PixelBox grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
  PixelBox intersected(const PixelBox& other) const;
  PixelBox united(const PixelBox& other) const;
  bool operator==(const PixelBox&) const = default;
};

struct CairoDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using Context = std::unique_ptr<cairo_t, CairoDeleter>;

/// Premultiplied ARGB, transparent to begin with.
Surface makeSurface(int width, int height);
/// The same over the caller's pixels, which must outlive it.
Surface surfaceOver(std::uint32_t* pixels, int width, int height);
std::uint32_t* rowOf(cairo_surface_t* surface, int y);

Matrix currentMatrix(cairo_t* cairo);
void transform(cairo_t* cairo, const Matrix& matrix);
void clipTo(cairo_t* cairo, const Rect& box);
/// Paints a surface at (x, y), smoothly if the canvas is scaled.
void paintSurface(cairo_t* cairo, cairo_surface_t* surface, double x, double y, double alpha);
/// False for a matrix that flattens the plane or is not finite, which Cairo would refuse.
bool isDrawable(const Matrix& matrix);

}  // namespace rt
