// Turns written elements into nodes: the "Writing less" part of the clip format, and all references.
#pragma once

#include "runtime/library/Node.h"

namespace rt::svg {

/// A group that holds the offer's expansion. The nodes of a clip carry its name in `clip`; a <use> becomes a
/// group. Throws AssetError.
Node expand(const Sources& sources, const Offer& offer);

}  // namespace rt::svg
