// One channel of a tween: a target clip, one of its properties, and the numbers of one motion. Its owner,
// AnimHelperManager, picks the law and steps it.
#pragma once

#include <string>

#include "runtime/core/Watch.h"
#include "runtime/display/Geometry.h"

namespace rt {
class DisplayObject;
}

namespace tovra {

/// Values are pairs: x and y, or width and height. Rotation and alpha use x alone.
class AnimHelper {
 public:
  enum class Property { Position, Rotation, Size, Alpha };
  static constexpr double gravityValue = 2.5;
  static constexpr double bounceValue = 0.4;
  static constexpr double airResistanceValue = 0.99;
  static constexpr int BOUNCE_MAX = 4;

  explicit AnimHelper(Property property) : property_(property) {}

  /// Begins a motion of `mc` from its present value.
  void setTarget(rt::DisplayObject& mc, rt::Point end);
  void resetTarget() { targetMC_ = nullptr; }
  bool isTargetMC() const { return static_cast<bool>(targetMC_); }
  rt::DisplayObject* getTargetMC() const { return targetMC_.get(); }
  /// Puts the target at the end of the motion, and lets go of it.
  void finish();

  /// Write to the target, whatever the channel's own property; without a target they do nothing. A
  /// "footnote" is added to the present value.
  void setTargetPos(rt::Point value) { write(Property::Position, value); }
  void setTargetSize(rt::Point value) { write(Property::Size, value); }
  void setTargetRotation(double value) { write(Property::Rotation, {value}); }
  void setTargetAlpha(double value) { write(Property::Alpha, {value}); }
  void setTargetFootnotePos(rt::Point step) { setTargetPos(shifted(Property::Position, step)); }
  void setTargetFootnoteSize(rt::Point step) { setTargetSize(shifted(Property::Size, step)); }
  /// 0 without a target.
  rt::Point targetPos() const { return read(Property::Position); }
  rt::Point targetSize() const { return read(Property::Size); }
  double targetAlpha() const { return read(Property::Alpha).x; }

  // The numbers of the motion. The end is also the ground of a drop, and the last angle or alpha.
  void setStartValue(rt::Point value) { startValue_ = value; }
  void setEndValue(rt::Point value) { endValue_ = value; }
  void setCurrentValue(rt::Point value) { currentValue_ = value; }
  void setOldValue(rt::Point value) { oldValue_ = value; }
  void setAcceleration(double acceleration = 0.8) { moveAcceleration_ = acceleration; }
  void setFallSpeed(rt::Point speed) { moveSpeed_ = speed; }
  void setBounceNum(int x, int y);
  void setMoveFrameMax(int frameMax);
  void resetMoveFrameCnt() { moveFrameCnt_ = 0; }
  void calculationDistance();
  void calculationMoveFrame();
  rt::Point startValue() const { return startValue_; }
  rt::Point endValue() const { return endValue_; }
  rt::Point currentValue() const { return currentValue_; }
  rt::Point oldValue() const { return oldValue_; }
  rt::Point moveSpeed() const { return moveSpeed_; }

  bool isSamePosition() const { return startValue_ == endValue_; }
  bool isMoveEasing() const;
  bool isBounceMax() const { return bounceNumX_ >= BOUNCE_MAX && bounceNumY_ >= BOUNCE_MAX; }
  bool isMoveFrameOver() const { return moveFrameCnt_ >= moveFrameMax_; }

  // Each law has a set-up, and a step that moves the target and gives true once it has arrived.

  /// Each step keeps the share `acceleration` of the way that is left.
  void setEasing(double acceleration);
  bool updateDirectEasing();
  bool updateRidgeEasing();

  /// A drop toward the end, where it bounces; bounce n plays the effect `seStrTag` + "_n".
  void setFall(double speed, std::string seStrTag);
  bool updateMoveFall();
  int bounceNum() const { return bounceNumX_ + bounceNumY_; }

  /// Equal steps.
  void setGradually(int moveFrameMax);
  bool graduallyCountUp();

  /// A hop down to the end's y, drifting sideways by `speed.x` a step.
  void setHop(rt::Point speed);
  bool updateMoveRidghBounce();

 private:
  using Axis = double rt::Point::*;

  rt::Point read(Property property) const;
  void write(Property property, rt::Point value);
  rt::Point shifted(Property property, rt::Point step) const;
  void setTargetValue(rt::Point value);
  bool ease(double bulge);
  bool fall(Axis axis, rt::Point& value, int& bounces);

  Property property_;
  rt::Watch<rt::DisplayObject> targetMC_;
  rt::Point startValue_, endValue_, currentValue_, oldValue_, moveSpeed_;
  double moveAcceleration_ = 0.8;
  double moveDis_ = 0, moveDisMax_ = 0;
  int moveFrameCnt_ = 0, moveFrameMax_ = 1;
  int bounceNumX_ = 0, bounceNumY_ = 0;
  std::string seStrTag_;
};

}  // namespace tovra
