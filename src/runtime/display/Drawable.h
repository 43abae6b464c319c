// The content of a leaf of the display tree, as the renderer sees it.
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/Geometry.h"

namespace rt {

struct Artwork;
struct Canvas;

struct PlacedArtwork {
  std::shared_ptr<const Artwork> artwork;
  Matrix transform;  ///< into the drawable's coordinates
};

class Drawable {
 public:
  virtual ~Drawable() = default;

  /// In the content's own coordinates. It paints nothing outside `paintBounds`.
  virtual Rect bounds() const = 0;
  virtual Rect paintBounds() const { return bounds(); }

  /// Paints in its own coordinates; the canvas is already transformed and clipped.
  virtual void paint(Canvas& canvas, double alpha) const = 0;

  /// Notice that it is likely to be painted through this transform soon.
  virtual void prepare(const Matrix& /*toDevice*/) const {}

  /// The vector art that is all it paints, if so. The renderer then draws that from the raster cache.
  virtual PlacedArtwork artwork() const { return {}; }

  /// Equal revisions mean equal looks, across all drawables.
  std::uint64_t revision() const { return revision_; }

 protected:
  void changed() { revision_ = nextRevision(); }

 private:
  static std::uint64_t nextRevision();
  std::uint64_t revision_ = nextRevision();
};

}  // namespace rt
