// Writes nodes as plain SVG.
#pragma once

#include "runtime/library/Node.h"

namespace rt::svg {

/// A whole document that shows `box` and needs no other file.
std::string writeDocument(const Node& node, const Rect& box);

}  // namespace rt::svg
