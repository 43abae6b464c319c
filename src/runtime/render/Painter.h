// Paints a draw list. Private to the runtime.
#pragma once

#include "runtime/render/DrawList.h"

namespace rt {

/// Repaints `box` of the target completely. Where the list leaves it bare, it shows `ground`.
void paintList(cairo_surface_t* target, const DrawList& items, const PixelBox& box, std::uint32_t ground);

}  // namespace rt
