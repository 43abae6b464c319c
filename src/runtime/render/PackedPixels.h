// Pixels kept small without loss. Vector art is mostly flat colour and rows like the one above, so it packs
// to a small part of its size, and unpacks many times faster than it is rasterised. Private to the runtime.
#pragma once

#include <optional>

#include "runtime/render/PixelPool.h"
#include "runtime/render/Pixels.h"

namespace rt {

class PackedPixels {
 public:
  PackedPixels() = default;
  /// Packs that part of an ARGB surface.
  PackedPixels(cairo_surface_t* surface, const PixelBox& part, PixelPool& pool);

  /// Writes the rows of the part, one after another without a gap.
  void unpack(std::uint32_t* out) const;
  /// The colour, if there is only one.
  std::optional<std::uint32_t> flatColor() const {
    return colorCount_ == 1 ? std::optional(words_[0]) : std::nullopt;
  }
  std::size_t bytes() const { return (stepWords() + colorCount_) * sizeof(std::uint32_t); }

 private:
  std::size_t stepWords() const { return (stepCount_ + 1) / 2; }

  int width_ = 0;
  std::size_t colorCount_ = 0, stepCount_ = 0;
  PixelPool::Block words_;  ///< the colours, then the steps that use them up
};

}  // namespace rt
