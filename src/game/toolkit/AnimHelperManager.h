// The tweens of one part of the interface. Position, rotation, size and alpha each run one motion at a time,
// and share one delay and one end callback. Nothing moves unless the owner calls `play_loop` every frame.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/toolkit/AnimHelper.h"

namespace tovra {

/// A new motion starts from the clip's present value, and replaces its channel's motion where that stands.
/// An `acceleration` is the share of the remaining way that each frame keeps, between 0 and 1.
class AnimHelperManager {
 public:
  enum class Kind {
    ANIM_NONE = 0,
    ANIM_MOVE_EASING = 1,
    ANIM_MOVE_RIDGE_EASING = 2,
    ANIM_MOVE_GRAVITY = 3,
    ANIM_MOVE_RIDGE_BOUNCE = 4,
    ANIM_MOVE_GRADUALLY = 5,
    ANIM_EASING_CONSECUTIVE = 6,
    ANIM_ROTATION_NORMAL = 100,
    ANIM_SCALING_EASING = 200,
    ANIM_SCALING_GRAVITY = 201,
    ANIM_SCALING_GRADUALLY = 202,
    ANIM_ALPHA_NORMAL = 300,
  };
  /// A row of a chain.
  struct Waypoint {
    double x = 0, y = 0, width = 0, height = 0, alpha = 1;
    double acceleration = 0;  ///< 0: that of the row before
    double delaySeconds = 0;  ///< before the leg that leads here
  };
  static constexpr int CONSECUTIVE_MAX = 100;

  void setMoveEasing(rt::DisplayObject& mc, double endPosX, double endPosY, double acceleration = 0.8);
  /// A drop that bounces at its end. One that would not move is refused, and clears the end callback.
  void setMoveGravity(rt::DisplayObject& mc, double endPosX, double endPosY, const std::string& seStr = "",
                      double speed = 5);
  void setAlphaEasing(rt::DisplayObject& mc, double endAlpha, double acceleration = 0.8);

  /// An easing along a curve.
  void setMoveRidgeEasing(rt::DisplayObject& mc, double endPosX, double endPosY, double acceleration = 0.8);
  /// A hop down to `endPosY` that starts at the speed `moveY` and drifts sideways by `moveX` a frame.
  void setMoveRidgeGravityY(rt::DisplayObject& mc, double endPosY, double moveX, double moveY = -50);
  void setMoveGradually(rt::DisplayObject& mc, double endPosX, double endPosY, int moveFrame = 24);
  /// Puts the clip at the first row, then eases it to each of the others in turn.
  void setMoveEasingConsecutive(rt::DisplayObject& mc, std::vector<Waypoint> posArr);
  void setRotationGradually(rt::DisplayObject& mc, double rotationPlus, double moveSeconds = 0.5);
  void setScalingEasing(rt::DisplayObject& mc, double endSizeW, double endSizeH, double acceleration = 0.8);
  void setScalingGravity(rt::DisplayObject& mc, double endSizeW, double endSizeH,
                         const std::string& seStr = "", double speed = 5);
  void setScalingGradually(rt::DisplayObject& mc, double endSizeW, double endSizeH, int moveFrame = 24);

  // The same motions under the names that MyMove has made familiar.
  void moveSet(rt::DisplayObject& mc, double x, double y, double acceleration = 0.8) {
    setMoveEasing(mc, x, y, acceleration);
  }
  void moveSetGravity(rt::DisplayObject& mc, double x, double y, const std::string& seStr = "",
                      double speed = 5) {
    setMoveGravity(mc, x, y, seStr, speed);
  }
  void moveSetGradually(rt::DisplayObject& mc, double x, double y, int moveFrame = 1) {
    setMoveGradually(mc, x, y, moveFrame);
  }
  void rotationGraduallySet(rt::DisplayObject& mc, double rotationPlus, double moveSeconds = 0.5) {
    setRotationGradually(mc, rotationPlus, moveSeconds);
  }

  /// Holds every channel back for that long. It counts only while there is a motion.
  void setDelaySeconds(double delaySeconds);
  /// Runs once, when the first channel arrives.
  void setEndCallBack(std::function<void()> endCallBack) { endFunction_ = std::move(endCallBack); }

  void play_loop();
  /// True from a set-up, through the delay, until the last motion has arrived.
  bool isMove() const;
  /// Puts every moving clip at its end, and drops the callback without calling it.
  void moveAllStop();
  void remove() { moveAllStop(); }

  Kind moveAnimFlg() const { return position_.kind; }
  Kind rotationAnimFlg() const { return rotation_.kind; }
  Kind scalingAnimFlg() const { return size_.kind; }
  Kind alphaAnimFlg() const { return alpha_.kind; }
  /// Where the clip stood before its last step.
  double oldPosX() const { return position_.helper.oldValue().x; }
  double oldPointY() const { return position_.helper.oldValue().y; }
  /// The row that a chain is making for, and how many it has.
  int easingConsecutivesCnt() const { return static_cast<int>(easingConsecutivesCnt_); }
  int easingConsecutivesTimes() const { return static_cast<int>(easingConsecutives_.size()); }

 private:
  struct Channel {
    AnimHelper helper;
    Kind kind = Kind::ANIM_NONE;
    AnimHelper& begin(Kind motion, rt::DisplayObject& mc, rt::Point end);
    bool step();
    void finish();
    void abandon();
  };

  std::array<Channel*, 4> channels() { return {&position_, &rotation_, &size_, &alpha_}; }
  void refuseIfStill(Channel& channel);
  void beginLeg(std::size_t rowIndex);
  void finishLeg();
  void stepChain();
  void callEnd();

  Channel position_{AnimHelper(AnimHelper::Property::Position)};
  Channel rotation_{AnimHelper(AnimHelper::Property::Rotation)};
  Channel size_{AnimHelper(AnimHelper::Property::Size)};
  Channel alpha_{AnimHelper(AnimHelper::Property::Alpha)};
  int delayTime_ = 0;
  std::function<void()> endFunction_;
  rt::Watch<rt::DisplayObject> chainMC_;
  std::vector<Waypoint> easingConsecutives_;
  std::size_t easingConsecutivesCnt_ = 0;
};

}  // namespace tovra
