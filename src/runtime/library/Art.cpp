/*
 * Keeps one SVG document as shared, immutable artwork and leaves its drawing to the shared raster
 * cache.
 */
#include "runtime/library/Art.h"

#include "runtime/core/Hash.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Raster.h"
#include "runtime/render/RasterCache.h"

namespace rt {

Art::Art(std::string svg, const Rect& bounds, const Rect& reach) : bounds_(bounds) {
  // Hashed in a statement of its own, because the next one moves `svg` away and would leave
  // nothing to hash.
  const std::uint64_t hash = Hash().add(svg).value();
  artwork_ = std::make_shared<Artwork>(Artwork{std::move(svg), reach, hash});
}

Rect Art::paintBounds() const { return artwork_->box; }

void Art::paint(Canvas& canvas, double alpha) const {
  const Matrix toDevice = currentMatrix(canvas.cairo);
  RasterCache::shared().now(artwork_, toDevice)->paint(canvas.cairo, toDevice, alpha);
}

void Art::prepare(const Matrix& toDevice) const { RasterCache::shared().prepare(artwork_, toDevice); }

}  // namespace rt
