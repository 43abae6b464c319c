// The bounds of art, worked out from its geometry without drawing it.
#pragma once

#include "runtime/library/Node.h"

namespace rt::svg {

struct Extent {
  Rect bounds;  ///< shapes, painted or not, with half their strokes; text is estimated
  Rect reach;   ///< with room for mitres and for the error of that estimate
};

/// Throws AssetError for malformed geometry.
Extent measure(const Node& node);

}  // namespace rt::svg
