/*
 * Computes one motion of one property of a clip, a step at a time. setTarget takes the start from
 * the clip and has to come before the law's set-up, because setEasing and setGradually derive
 * distance or speed from start and end. Each update then writes the next value through
 * setTargetValue and gives true on arrival. That value may lie a little off the end, so finish
 * writes the exact end and lets go of the clip.
 */
#include "game/toolkit/AnimHelper.h"

#include <algorithm>
#include <utility>

#include "game/shell/Shortcuts.h"
#include "game/toolkit/Utility.h"
#include "runtime/display/DisplayObject.h"

namespace tovra {

namespace {

// Positive speed points to the ground: 10 becomes 12.4, and a rebound at -8 slows to -5.42.
double accelerated(double speed) { return speed * AnimHelper::airResistanceValue + AnimHelper::gravityValue; }

}  // namespace

void AnimHelper::setTarget(rt::DisplayObject& mc, rt::Point end) {
  targetMC_ = &mc;
  startValue_ = currentValue_ = oldValue_ = read(property_);
  endValue_ = end;
}

void AnimHelper::finish() {
  if (targetMC_) setTargetValue(endValue_);
  resetTarget();
}

rt::Point AnimHelper::read(Property property) const {
  if (!targetMC_) return {};
  switch (property) {
    case Property::Position:
      return targetMC_->position();
    case Property::Rotation:
      return {targetMC_->rotation()};
    case Property::Size:
      return {targetMC_->width(), targetMC_->height()};
    case Property::Alpha:
      break;
  }
  return {targetMC_->alpha()};
}

void AnimHelper::write(Property property, rt::Point value) {
  if (!targetMC_) return;
  switch (property) {
    case Property::Position:
      return targetMC_->setPosition(value);
    case Property::Rotation:
      return targetMC_->setRotation(value.x);
    case Property::Size:
      targetMC_->setWidth(value.x);
      return targetMC_->setHeight(value.y);
    case Property::Alpha:
      return targetMC_->setAlpha(value.x);
  }
}

rt::Point AnimHelper::shifted(Property property, rt::Point step) const {
  const rt::Point now = read(property);
  return {now.x + step.x, now.y + step.y};
}

void AnimHelper::setTargetValue(rt::Point value) {
  oldValue_ = std::exchange(currentValue_, value);
  write(property_, value);
}

void AnimHelper::setEasing(double acceleration) {
  setAcceleration(acceleration);
  calculationDistance();
}

void AnimHelper::calculationDistance() { moveDis_ = moveDisMax_ = Utility::_absXY(startValue_, endValue_); }

// Less than a unit, or a hundredth of alpha, cannot be seen.
bool AnimHelper::isMoveEasing() const { return moveDis_ * (property_ == Property::Alpha ? 100 : 1) >= 1; }

bool AnimHelper::updateDirectEasing() { return ease(0); }

// From (0, 0) to (100, 50) the bulge is 50; to (100, -50) it is -100, which lifts the path
// instead.
bool AnimHelper::updateRidgeEasing() {
  const double centreX = (startValue_.x + endValue_.x) / 2;
  return ease(startValue_.y < endValue_.y ? centreX : -2 * centreX);
}

/// Follows the quadratic curve whose relay point lies `bulge` below the middle of the straight way.
bool AnimHelper::ease(double bulge) {
  // At 0.8, a distance of 100 drops below 1 on the 21st step. The factor has to be under 1, or the
  // distance never shrinks.
  moveDis_ *= moveAcceleration_;
  // Without this test a motion of no distance would divide by zero; as it is, it arrives on its
  // first step.
  const double left = moveDisMax_ == 0 ? 0 : moveDis_ / moveDisMax_;
  setTargetValue({endValue_.x + left * (startValue_.x - endValue_.x),
                  endValue_.y + left * (startValue_.y - endValue_.y) + 2 * left * (1 - left) * bulge});
  return !isMoveEasing();
}

void AnimHelper::setBounceNum(int x, int y) {
  bounceNumX_ = x;
  bounceNumY_ = y;
}

void AnimHelper::setFall(double speed, std::string seStrTag) {
  setFallSpeed({speed, speed});
  seStrTag_ = std::move(seStrTag);
}

// Either axis coming to rest ends the drop for both; a finish afterwards puts the other axis on
// its ground too.
bool AnimHelper::updateMoveFall() {
  rt::Point next = currentValue_;
  const bool settledX = fall(&rt::Point::x, next, bounceNumX_);
  const bool settledY = fall(&rt::Point::y, next, bounceNumY_);
  setTargetValue(next);
  if (!settledX && !settledY && !isBounceMax()) return false;
  setBounceNum(0, 0);
  return true;
}

/// One step along one axis, on which speed counts toward the ground. True if it has come to rest there.
bool AnimHelper::fall(Axis axis, rt::Point& value, int& bounces) {
  const double ground = endValue_.*axis;
  // An axis with no way to go must not report rest, or it would end the other axis's drop at once.
  if (startValue_.*axis == ground) return false;
  const double direction = startValue_.*axis < ground ? 1 : -1;
  double& speed = moveSpeed_.*axis;
  speed = accelerated(speed);
  value.*axis += direction * speed;
  // The speed test lets a rebound rise freely. A landing at 20 leaves at -8.
  if (speed > 0 && direction * (value.*axis - ground) > 0) {
    value.*axis = ground;
    speed *= -bounceValue;
    playSE(seStrTag_ + "_" + std::to_string(++bounces));
  }
  // Two steps in a row on the ground mean rest: a landing at 5 rebounds at -2, which the next step
  // turns into 0.52, straight back into the ground.
  return value.*axis == currentValue_.*axis;
}

void AnimHelper::setGradually(int moveFrameMax) {
  resetMoveFrameCnt();
  setMoveFrameMax(moveFrameMax);
  calculationMoveFrame();
}

// The minimum of 1 keeps calculationMoveFrame from dividing by zero; a count of 0 arrives in one
// step.
void AnimHelper::setMoveFrameMax(int frameMax) { moveFrameMax_ = std::max(frameMax, 1); }

void AnimHelper::calculationMoveFrame() {
  moveSpeed_ = {(endValue_.x - startValue_.x) / moveFrameMax_, (endValue_.y - startValue_.y) / moveFrameMax_};
}

bool AnimHelper::graduallyCountUp() {
  setTargetValue(shifted(property_, moveSpeed_));
  ++moveFrameCnt_;
  return isMoveFrameOver();
}

void AnimHelper::setHop(rt::Point speed) {
  setFallSpeed(speed);
  bounceNumY_ = 0;
}

bool AnimHelper::updateMoveRidghBounce() {
  moveSpeed_.y = accelerated(moveSpeed_.y);
  rt::Point next{currentValue_.x + moveSpeed_.x, currentValue_.y + moveSpeed_.y};
  if (moveSpeed_.y > 0 && next.y > endValue_.y) {
    next.y = endValue_.y;
    moveSpeed_.y *= -bounceValue;
    ++bounceNumY_;
  }
  // A hop ends wherever its drift has taken it.
  endValue_.x = next.x;
  setTargetValue(next);
  // setTargetValue has just moved the previous step's y into oldValue_, so an equal y means rest;
  // the fourth bounce ends the hop in any case.
  if (next.y != oldValue_.y && bounceNumY_ < BOUNCE_MAX) return false;
  bounceNumY_ = 0;
  return true;
}

}  // namespace tovra
