// Draws a part of the display tree into a picture.
#pragma once

#include <memory>

#include "runtime/display/Geometry.h"

namespace rt {

class BitmapData;
class DisplayObject;

/// The part `region` of the object, in its own coordinates, at `scale` pixels to the unit. What the object
/// leaves bare is transparent.
std::shared_ptr<BitmapData> snapshot(const DisplayObject& object, const Rect& region, double scale = 1);

}  // namespace rt
