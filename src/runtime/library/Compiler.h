// Turns expanded nodes into layouts and art. Faults are AssetErrors.
#pragma once

#include "runtime/display/Layout.h"
#include "runtime/library/Node.h"

namespace rt::svg {

/// The transform and opacity of `clip` itself go to its content.
std::shared_ptr<const Layout> compileClip(Node clip);

/// `node` as a still, cut to `box`.
std::shared_ptr<const Drawable> compilePicture(Node node, const Rect& box);

}  // namespace rt::svg
