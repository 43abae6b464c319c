/*
 * Carries one clip through one motion at a time. Each set-up method goes through `begin`, which
 * stores the clip, the end and the callback and builds a new `law_`, and then gives `law_` its
 * pace. `play_loop` takes one step a call and, on arrival, clears the state before it calls back.
 */
#include "game/toolkit/MyMove.h"

#include <utility>

#include "game/shell/Shortcuts.h"
#include "runtime/display/DisplayObject.h"

namespace tovra {

void MyMove::begin(Motion motion, rt::DisplayObject& clip, rt::Point end, EndFunction endFunction) {
  moveMoveFlg_ = motion;
  moveMC_ = &clip;
  moveEndPos_ = end;
  endFunction_ = std::move(endFunction);
  law_ = AnimHelper(motion == Motion::Turn ? AnimHelper::Property::Rotation : AnimHelper::Property::Position);
  law_.setTarget(clip, end);
}

void MyMove::moveSet(rt::DisplayObject& clip, double endX, double endY, double factor,
                     EndFunction endFunction) {
  begin(Motion::Eased, clip, {endX, endY}, std::move(endFunction));
  law_.setEasing(factor);
}

void MyMove::moveRotationSet(rt::DisplayObject& clip, double degrees, double seconds,
                             EndFunction endFunction) {
  begin(Motion::Turn, clip, {clip.rotation() + degrees}, std::move(endFunction));
  law_.setGradually(framesIn(seconds));
}

void MyMove::moveSetGravity(rt::DisplayObject& clip, double endX, double endY, const std::string& seStrTag,
                            double speed, EndFunction endFunction) {
  // A drop to where the clip already stands starts nothing, but still ends a running motion.
  if (clip.position() == rt::Point{endX, endY}) return _remove();
  begin(Motion::Drop, clip, {endX, endY}, std::move(endFunction));
  // A drop along y leaves x alone until it has ended.
  if (clip.y() != endY) law_.setTarget(clip, {clip.x(), endY});
  law_.setFall(speed, seStrTag);
}

void MyMove::play_loop() {
  if (!moveMC_) return _remove();
  if (!step()) return;
  // `moveAllStop` does not place a turn, so its end is settled here.
  if (moveMoveFlg_ == Motion::Turn) law_.finish();
  // Taken out first because `moveAllStop` clears it, and called last so that it can start a new
  // motion that is not wiped.
  const EndFunction endFunction = std::exchange(endFunction_, {});
  moveAllStop();
  if (endFunction) endFunction();
}

/// True when the motion has arrived.
bool MyMove::step() {
  if (moveMoveFlg_ == Motion::Eased) return law_.updateDirectEasing();
  if (moveMoveFlg_ == Motion::Turn) return law_.graduallyCountUp();
  return law_.updateMoveFall() || law_.bounceNum() >= AnimHelper::BOUNCE_MAX;
}

void MyMove::moveAllStop() {
  // This also sets the x that a drop along y left alone.
  if (moveMC_ && moveMoveFlg_ != Motion::Turn) moveMC_->setPosition(moveEndPos_);
  _remove();
}

void MyMove::_remove() {
  moveMoveFlg_ = Motion::Idle;
  moveMC_ = nullptr;
  endFunction_ = nullptr;
}

}  // namespace tovra
