/*
 * Paints a draw list into a box of a surface, and skips what opaque leaves hide. `paintVisible`
 * splits the box around such leaves, and `paintRange` walks the items from the bottom up. Groups
 * with a crop, a fade or a colour change go through a layer of their own, whose members are
 * painted by the same walk. Coordinates stay those of the target, even inside layers.
 */
#include "runtime/render/Painter.h"

#include <algorithm>
#include <array>

#include "runtime/core/Numbers.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/PixelPool.h"

namespace rt {
namespace {

/// An opaque leaf is worth splitting a box for if it hides this many of its pixels, or all of them.
constexpr int kWorthHiding = 200 * 200;

/// In fixed point. On premultiplied pixels the offset counts in proportion to alpha.
void recolor(cairo_surface_t* surface, const ColorTransform& color) {
  constexpr int kOne = 1 << 12;
  // The limit of 256 times keeps the sum below within an int: two products of 255 and 2^20 come to
  // about 535 million.
  const auto fixed = [](double value) { return std::clamp(toInt(value * kOne), -256 * kOne, 256 * kOne); };
  const std::array multipliers{fixed(color.blueMultiplier), fixed(color.greenMultiplier),
                               fixed(color.redMultiplier)};
  const std::array offsets{fixed(color.blueOffset / 255), fixed(color.greenOffset / 255),
                           fixed(color.redOffset / 255)};
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = rowOf(surface, y);
    for (int x = 0; x < width; ++x) {
      const int alpha = row[x] >> 24;
      if (alpha == 0) continue;
      const auto channel = [&](int i) {
        const int value = (row[x] >> 8 * i) & 0xFF;
        // Index 0 is the lowest byte, blue, as in the arrays above. An offset of 51 is 819 in
        // fixed point and adds 26 to black at alpha 128. No channel may exceed alpha, or the pixel
        // would no longer be premultiplied.
        return std::clamp((value * multipliers[i] + alpha * offsets[i] + kOne / 2) / kOne, 0, alpha) << 8 * i;
      };
      row[x] = (row[x] & 0xFF000000) | channel(0) | channel(1) | channel(2);
    }
  }
  cairo_surface_mark_dirty(surface);
}

class Painter {
 public:
  Painter(const DrawList& items, std::uint32_t ground) : items_(items), ground_(ground) {}

  /// Starts from the topmost leaf before `limit` that hides much of the box, and goes on around it.
  void paintVisible(cairo_t* cairo, const PixelBox& box, std::size_t limit) const {
    if (box.empty()) return;
    for (std::size_t i = limit; i-- > 0;) {
      const PixelBox hidden = items_[i].opaque.intersected(box);
      if (hidden != box && hidden.area() < kWorthHiding) continue;
      paintRange(cairo, hidden, i, items_.size());
      // In a box of 1000 by 600, a leaf that hides (200, 100) to (800, 500) leaves strips of 1000
      // by 100 above and below, and of 200 by 400 at the sides. `i` limits just the search: items
      // further up are still painted over the strips.
      paintVisible(cairo, {box.left, box.top, box.right, hidden.top}, i);
      paintVisible(cairo, {box.left, hidden.bottom, box.right, box.bottom}, i);
      paintVisible(cairo, {box.left, hidden.top, hidden.left, hidden.bottom}, i);
      paintVisible(cairo, {hidden.right, hidden.top, box.right, hidden.bottom}, i);
      return;
    }
    const Canvas canvas{cairo};
    canvas.setColor(ground_, 1);
    canvas.addRoundRect(box.rect(), 0);
    cairo_fill(cairo);
    paintRange(cairo, box, 0, items_.size());
  }

 private:
  void paintRange(cairo_t* cairo, const PixelBox& box, std::size_t first, std::size_t end) const {
    // A group is stepped over as a whole, since `paintGroup` sees to its members.
    for (std::size_t i = first; i < end; i = items_[i].drawable ? i + 1 : items_[i].end) {
      const PixelBox part = items_[i].box.intersected(box);
      if (part.empty()) continue;
      cairo_save(cairo);
      clipTo(cairo, part.rect());
      if (items_[i].drawable) {
        paintLeaf(cairo, items_[i]);
      } else {
        paintGroup(cairo, part, i);
      }
      cairo_restore(cairo);
    }
  }

  static void paintLeaf(cairo_t* cairo, const DrawItem& leaf) {
    if (leaf.raster) return leaf.raster->paint(cairo, leaf.toDevice, leaf.alpha);
    transform(cairo, leaf.toDevice);
    Canvas canvas{cairo};
    leaf.drawable->paint(canvas, leaf.alpha);
  }

  void paintGroup(cairo_t* cairo, const PixelBox& box, std::size_t index) const {
    const DrawItem& group = items_[index];
    if (!group.crop && !group.isLayer()) return paintRange(cairo, box, index + 1, group.end);
    static PixelPool layers(PixelPool::kAll);
    const PixelPool::Block pixels = layers.take(box.area());
    // The pool hands out blocks again with their old pixels, so the layer has to be made
    // transparent first.
    std::fill_n(pixels.get(), box.area(), 0);
    const Surface layer = surfaceOver(pixels.get(), box.width(), box.height());
    // Lets members paint in the target's coordinates: the box's top left pixel lands at 0, 0 of
    // the layer.
    cairo_surface_set_device_offset(layer.get(), -box.left, -box.top);
    const Context inner(cairo_create(layer.get()));
    paintRange(inner.get(), box, index + 1, group.end);
    if (group.crop) eraseOutside(inner.get(), box, group);
    if (group.color != ColorTransform{}) recolor(layer.get(), group.color);
    // Fading the finished layer, not each member, keeps members from showing through one another.
    paintSurface(cairo, layer.get(), 0, 0, group.alpha);
  }

  /// Cutting the corners off a layer once is far cheaper than painting each member through a curved clip.
  static void eraseOutside(cairo_t* cairo, const PixelBox& box, const DrawItem& group) {
    const Canvas canvas{cairo};
    // Both outlines form one path, of which the even-odd rule fills just the area between them.
    // The outer one is in device pixels, so it must be added before the transform.
    canvas.addRoundRect(box.grown(1).rect(), 0);
    transform(cairo, group.toDevice);
    canvas.addRoundRect(group.crop->box, group.crop->radius);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_operator(cairo, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cairo);
  }

  const DrawList& items_;
  std::uint32_t ground_;
};

}  // namespace

void paintList(cairo_surface_t* target, const DrawList& items, const PixelBox& box, std::uint32_t ground) {
  const Context cairo(cairo_create(target));
  Painter(items, ground).paintVisible(cairo.get(), box, items.size());
}

}  // namespace rt
