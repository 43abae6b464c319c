// Turns clips into fixed art, for pictures.
#pragma once

#include "runtime/library/Node.h"

namespace rt::svg {

/// Leaves `node` as it looks on frame 1, without its areas and hidden children, and with no children of the
/// display tree in it.
void makeStill(Node& node);

}  // namespace rt::svg
