// The pixels of vector art at one scale and angle. Private to the runtime.
#pragma once

#include "runtime/render/Artwork.h"
#include "runtime/render/Pixels.h"

namespace rt {

/// Whether two transforms differ in no more than their translation.
bool sameShape(const Matrix& one, const Matrix& other);

/// Immutable, and may be made on any thread.
class Raster {
 public:
  /// Art that would take more than `mostPixels` is rasterised coarser. The translation of `toDevice` is
  /// ignored.
  Raster(const Artwork& artwork, const Matrix& toDevice, double mostPixels);

  /// Unique to this raster.
  std::uint64_t serial() const { return serial_; }
  std::size_t bytes() const;
  bool madeFor(const Matrix& toDevice) const { return sameShape(toDevice, wanted_); }

  /// The device pixels that `paint` touches, and some that it hides completely at alpha 1.
  PixelBox box(const Matrix& toDevice) const;
  PixelBox opaqueBox(const Matrix& toDevice) const;
  /// Through the transform that it was made for it is copied to whole pixels; through any other, resampled.
  void paint(cairo_t* cairo, const Matrix& toDevice, double alpha) const;

 private:
  bool copies(const Matrix& toDevice) const { return sameShape(toDevice, toPixels_); }
  void trim();
  void findOpaque();

  std::uint64_t serial_;
  Matrix wanted_, toPixels_;
  PixelBox box_, opaque_;  ///< about the art's origin
  Surface surface_;
};

}  // namespace rt
