// A picture: either pixels of its own, or library art that is drawn sharp at any scale.
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/Drawable.h"

namespace rt {

/// Colours are 0xAARRGGBB, not premultiplied. Library pictures are shared as `const`; copy one with
/// `toPixels` to change it.
class BitmapData : public Drawable {
 public:
  BitmapData(int width, int height, std::uint32_t fill = 0);
  /// The part `box` of some art, stretched to `width` by `height`.
  BitmapData(std::shared_ptr<const Drawable> art, const Rect& box, int width, int height);
  ~BitmapData() override;

  int width() const;
  int height() const;

  /// The same picture, ceil(width * scaleX) by ceil(height * scaleY) large.
  std::shared_ptr<const BitmapData> scaled(double scaleX, double scaleY) const;
  /// A copy that can be changed, one pixel to the unit.
  std::shared_ptr<BitmapData> toPixels() const;

  /// 0 outside the picture.
  std::uint32_t pixel(int x, int y) const;
  void setPixel(int x, int y, std::uint32_t argb);
  void fill(std::uint32_t argb);
  /// The threshold stamp: lays `stamp` with its top left corner at (x, y), and writes `argb` under each of
  /// its pixels whose alpha is above `alphaThreshold`. What falls outside the picture is dropped.
  void stamp(const BitmapData& stamp, int x, int y, std::uint32_t argb, int alphaThreshold = 0);

  Rect bounds() const override;
  void paint(Canvas& canvas, double alpha) const override;
  void prepare(const Matrix& toDevice) const override;
  PlacedArtwork artwork() const override;

 private:
  struct Content;
  std::unique_ptr<Content> content_;
};

}  // namespace rt
