// What a display object hears of the finger.
#pragma once

#include "runtime/core/Watch.h"
#include "runtime/display/Geometry.h"

namespace rt {

class DisplayObject;

/// Down, Up, Move and Click bubble from the target through its ancestors to the stage. RollOver and RollOut
/// go to each object that the finger enters or leaves, children included, and do not bubble.
enum class PointerPhase { Down, Up, Move, Click, RollOver, RollOut };

/// May be kept and handled later: its objects read as null once they are gone.
struct PointerEvent {
  Watch<DisplayObject> target;         ///< the innermost object that took the pointer
  Watch<DisplayObject> currentTarget;  ///< the object whose listener is running
  Point local;                         ///< in the target's coordinates
  Point stage;
};

}  // namespace rt
