// One motion of one clip, for puzzle pieces: a slide, a turn or a drop. The owner calls `play_loop` every
// frame and then asks whether it still moves.
#pragma once

#include <functional>
#include <string>

#include "game/toolkit/AnimHelper.h"

namespace tovra {

/// A new motion replaces the running one where it stands. `endFunction` runs only when a motion ends by
/// itself.
class MyMove {
 public:
  enum class Motion { Idle = 0, Eased = 1, Drop = 2, Turn = 3 };
  using EndFunction = std::function<void()>;

  /// Each frame keeps the share `factor` of the way that is left, until less than a unit is.
  void moveSet(rt::DisplayObject& clip, double endX, double endY, double factor = 0.8,
               EndFunction endFunction = {});
  /// Turns by that many degrees, in equal steps.
  void moveRotationSet(rt::DisplayObject& clip, double degrees, double seconds = 0.5,
                       EndFunction endFunction = {});
  /// Drops along one axis, y if that differs, and bounces; bounce n plays the effect `seStrTag` + "_n".
  void moveSetGravity(rt::DisplayObject& clip, double endX, double endY, const std::string& seStrTag,
                      double speed = 5, EndFunction endFunction = {});

  void play_loop();
  Motion getMoveFlg() const { return moveMoveFlg_; }
  bool isMoving() const { return moveMoveFlg_ != Motion::Idle; }
  /// A slide or a drop jumps to its end; a turn stays where it is.
  void moveAllStop();
  /// Lets go of the clip and leaves it as it is.
  void _remove();

 private:
  void begin(Motion motion, rt::DisplayObject& clip, rt::Point end, EndFunction endFunction);
  bool step();

  Motion moveMoveFlg_ = Motion::Idle;
  rt::Watch<rt::DisplayObject> moveMC_;
  rt::Point moveEndPos_;
  EndFunction endFunction_;
  AnimHelper law_{AnimHelper::Property::Position};
};

}  // namespace tovra
