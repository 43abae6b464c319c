// The two kinds of leaf that the library makes: fixed art, and the shape of a tap area.
#pragma once

#include <string>

#include "runtime/display/Drawable.h"

namespace rt {

class Art : public Drawable {
 public:
  /// `svg` is a document whose view box is `reach`.
  Art(std::string svg, const Rect& bounds, const Rect& reach);

  Rect bounds() const override { return bounds_; }
  Rect paintBounds() const override;
  void paint(Canvas& canvas, double alpha) const override;
  void prepare(const Matrix& toDevice) const override;
  PlacedArtwork artwork() const override { return {artwork_, {}}; }

 private:
  std::shared_ptr<const Artwork> artwork_;
  Rect bounds_;
};

class Area : public Drawable {
 public:
  explicit Area(const Rect& bounds) : bounds_(bounds) {}

  Rect bounds() const override { return bounds_; }
  Rect paintBounds() const override { return {}; }
  void paint(Canvas&, double) const override {}

 private:
  Rect bounds_;
};

}  // namespace rt
