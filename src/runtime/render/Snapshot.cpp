/*
 * Paints one display object into a bitmap with transparency. The same draw list is painted twice,
 * on black and on white, and each pair of pixels is then combined into one pixel with its alpha.
 */
#include "runtime/display/Snapshot.h"

#include <algorithm>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/render/Painter.h"

namespace rt {

namespace {

/// The painter always lays a ground, so a pixel's alpha is told by how much of two grounds shows through.
std::uint32_t lifted(std::uint32_t onBlack, std::uint32_t onWhite) {
  // Half-transparent red is 0x800000 on black and 0xFF7F7F on white: the low bytes differ by 0x7F,
  // so alpha is 0x80 and the pixel becomes 0x80FF0000.
  const std::uint32_t alpha = 0xFF - ((onWhite & 0xFF) - (onBlack & 0xFF));
  if (alpha == 0) return 0;
  std::uint32_t pixel = alpha << 24;
  // Dividing by alpha restores the full colour; the cap holds a channel that rounding left above
  // alpha.
  for (const int shift : {16, 8, 0})
    pixel |= std::min((onBlack >> shift & 0xFF) * 0xFF / alpha, 0xFFu) << shift;
  return pixel;
}

}  // namespace

std::shared_ptr<BitmapData> snapshot(const DisplayObject& object, const Rect& region, double scale) {
  const PixelBox box = PixelBox::around({0, 0, region.width * scale, region.height * scale});
  const Matrix toPicture{scale, 0, 0, scale, -region.x * scale, -region.y * scale};
  DrawLister lister(DrawLister::Quality::Sharp);
  // The inverse cancels the object's own matrix, so `region` is meant in the object's coordinates.
  const DrawList items = lister.list(object, toPicture * object.matrix().inverted(), box);
  const Surface black = makeSurface(box.width(), box.height()),
                white = makeSurface(box.width(), box.height());
  paintList(black.get(), items, box, 0x000000);
  paintList(white.get(), items, box, 0xFFFFFF);
  cairo_surface_flush(black.get());
  cairo_surface_flush(white.get());

  auto picture = std::make_shared<BitmapData>(box.width(), box.height());
  for (int y = 0; y < box.height(); ++y) {
    const std::uint32_t *onBlack = rowOf(black.get(), y), *onWhite = rowOf(white.get(), y);
    for (int x = 0; x < box.width(); ++x) picture->setPixel(x, y, lifted(onBlack[x], onWhite[x]));
  }
  return picture;
}

}  // namespace rt
