// The pixels of vector art at one scale and angle. Private to the runtime.
#pragma once

#include "runtime/render/Artwork.h"
#include "runtime/render/PackedPixels.h"

namespace rt {

/// Whether two transforms differ in no more than their translation.
bool sameShape(const Matrix& one, const Matrix& other);

/// Frees the fonts and glyphs that making rasters has gathered on this thread, at every size that it has met.
void forgetRasterFonts();

/// May be made on any thread. It is made packed, and can be painted only while it is unpacked.
class Raster {
 public:
  /// Art that would take more than `mostPixels` is rasterised coarser. The translation of `toDevice` is
  /// ignored.
  Raster(const Artwork& artwork, const Matrix& toDevice, double mostPixels, PixelPool& pool);

  /// Unique to this raster.
  std::uint64_t serial() const { return serial_; }
  bool madeFor(const Matrix& toDevice) const { return sameShape(toDevice, wanted_); }

  void unpack(PixelPool& pool);
  void pack();
  bool unpacked() const { return surface_ != nullptr; }
  /// What it always takes, and what it takes on top of that while it is unpacked.
  std::size_t packedBytes() const;
  std::size_t unpackedBytes() const { return stored().area() * sizeof(std::uint32_t); }

  /// The device pixels that `paint` touches, and some that it hides completely at alpha 1.
  PixelBox box(const Matrix& toDevice) const;
  PixelBox opaqueBox(const Matrix& toDevice) const;
  /// Through the transform that it was made for it is copied to whole pixels; through any other, resampled.
  void paint(cairo_t* cairo, const Matrix& toDevice, double alpha) const;

 private:
  bool copies(const Matrix& toDevice) const { return sameShape(toDevice, toPixels_); }
  /// A shade or a fade of one colour needs one pixel, however large it is.
  PixelBox stored() const { return packed_.flatColor() ? PixelBox{0, 0, 1, 1} : box_; }

  std::uint64_t serial_;
  Matrix wanted_, toPixels_;
  PixelBox box_, opaque_;  ///< about the art's origin
  PackedPixels packed_;
  PixelPool::Block pixels_;
  Surface surface_;  ///< over `pixels_`
};

}  // namespace rt
