/*
 * Runs the motions of position, rotation, size and alpha side by side, each in a channel that
 * pairs a helper with the kind of law it follows. A set call begins a motion, replacing the one
 * its channel had, and play_loop steps the channels once the shared delay has run out. The first
 * arrival calls endFunction_ and clears it. A chain of waypoints is driven by the position
 * channel, which steps the size and alpha helpers while their own kind stays ANIM_NONE.
 */
#include "game/toolkit/AnimHelperManager.h"

#include "game/shell/Shortcuts.h"
#include "runtime/display/DisplayObject.h"

namespace tovra {

using enum AnimHelperManager::Kind;

// A motion already running here is dropped where it stands, without being put at its end, and the
// new one starts from there.
AnimHelper& AnimHelperManager::Channel::begin(Kind motion, rt::DisplayObject& mc, rt::Point end) {
  kind = motion;
  helper.setTarget(mc, end);
  return helper;
}

/// True when the motion has arrived.
bool AnimHelperManager::Channel::step() {
  switch (kind) {
    case ANIM_MOVE_EASING:
    case ANIM_SCALING_EASING:
    case ANIM_ALPHA_NORMAL:
      return helper.updateDirectEasing();
    case ANIM_MOVE_RIDGE_EASING:
      return helper.updateRidgeEasing();
    case ANIM_MOVE_GRAVITY:
    case ANIM_SCALING_GRAVITY:
      return helper.updateMoveFall();
    case ANIM_MOVE_RIDGE_BOUNCE:
      return helper.updateMoveRidghBounce();
    case ANIM_MOVE_GRADUALLY:
    case ANIM_ROTATION_NORMAL:
    case ANIM_SCALING_GRADUALLY:
      return helper.graduallyCountUp();
    case ANIM_EASING_CONSECUTIVE:
    case ANIM_NONE:
      break;
  }
  return false;
}

// An idle channel may hold a helper lent to a chain; that one is only released, not moved to its
// end.
void AnimHelperManager::Channel::finish() {
  if (kind != ANIM_NONE) helper.finish();
  abandon();
}

void AnimHelperManager::Channel::abandon() {
  helper.resetTarget();
  kind = ANIM_NONE;
}

void AnimHelperManager::setMoveEasing(rt::DisplayObject& mc, double endPosX, double endPosY,
                                      double acceleration) {
  position_.begin(ANIM_MOVE_EASING, mc, {endPosX, endPosY}).setEasing(acceleration);
}

void AnimHelperManager::setMoveRidgeEasing(rt::DisplayObject& mc, double endPosX, double endPosY,
                                           double acceleration) {
  position_.begin(ANIM_MOVE_RIDGE_EASING, mc, {endPosX, endPosY}).setEasing(acceleration);
}

void AnimHelperManager::setMoveGravity(rt::DisplayObject& mc, double endPosX, double endPosY,
                                       const std::string& seStr, double speed) {
  position_.begin(ANIM_MOVE_GRAVITY, mc, {endPosX, endPosY}).setFall(speed, seStr);
  refuseIfStill(position_);
}

void AnimHelperManager::setMoveRidgeGravityY(rt::DisplayObject& mc, double endPosY, double moveX,
                                             double moveY) {
  position_.begin(ANIM_MOVE_RIDGE_BOUNCE, mc, {mc.x(), endPosY}).setHop({moveX, moveY});
  refuseIfStill(position_);
}

void AnimHelperManager::setMoveGradually(rt::DisplayObject& mc, double endPosX, double endPosY,
                                         int moveFrame) {
  position_.begin(ANIM_MOVE_GRADUALLY, mc, {endPosX, endPosY}).setGradually(moveFrame);
}

void AnimHelperManager::setRotationGradually(rt::DisplayObject& mc, double rotationPlus, double moveSeconds) {
  rotation_.begin(ANIM_ROTATION_NORMAL, mc, {mc.rotation() + rotationPlus})
      .setGradually(framesIn(moveSeconds));
}

void AnimHelperManager::setScalingEasing(rt::DisplayObject& mc, double endSizeW, double endSizeH,
                                         double acceleration) {
  size_.begin(ANIM_SCALING_EASING, mc, {endSizeW, endSizeH}).setEasing(acceleration);
}

void AnimHelperManager::setScalingGravity(rt::DisplayObject& mc, double endSizeW, double endSizeH,
                                          const std::string& seStr, double speed) {
  size_.begin(ANIM_SCALING_GRAVITY, mc, {endSizeW, endSizeH}).setFall(speed, seStr);
  refuseIfStill(size_);
}

void AnimHelperManager::setScalingGradually(rt::DisplayObject& mc, double endSizeW, double endSizeH,
                                            int moveFrame) {
  size_.begin(ANIM_SCALING_GRADUALLY, mc, {endSizeW, endSizeH}).setGradually(moveFrame);
}

void AnimHelperManager::setAlphaEasing(rt::DisplayObject& mc, double endAlpha, double acceleration) {
  alpha_.begin(ANIM_ALPHA_NORMAL, mc, {endAlpha}).setEasing(acceleration);
}

// A drop or hop with equal start and end is cancelled, and its end callback is discarded uncalled.
// In a drop, neither axis would ever report rest, so the channel would stay busy for good.
void AnimHelperManager::refuseIfStill(Channel& channel) {
  if (!channel.helper.isSamePosition()) return;
  channel.abandon();
  endFunction_ = nullptr;
}

void AnimHelperManager::setDelaySeconds(double delaySeconds) { delayTime_ = framesIn(delaySeconds); }

void AnimHelperManager::play_loop() {
  if (!isMove()) return;
  // Checked before the delay, so a vanished target is noticed while waiting too. Its channel is
  // dropped without the end callback, and the other channels resume on the next call.
  for (Channel* channel : channels()) {
    if (channel->kind != ANIM_NONE && !channel->helper.isTargetMC()) return channel->abandon();
  }
  // The delay holds back all channels together: with 3 frames, the fourth call is the first to
  // move anything.
  if (delayTime_ > 0) {
    --delayTime_;
    return;
  }
  for (Channel* channel : channels()) {
    if (channel->kind == ANIM_EASING_CONSECUTIVE) {
      stepChain();
    } else if (channel->step()) {
      // The channel is freed first, so that a motion the callback begins on it is not wiped out by
      // this finish.
      channel->finish();
      callEnd();
    }
  }
}

bool AnimHelperManager::isMove() const {
  return position_.kind != ANIM_NONE || rotation_.kind != ANIM_NONE || size_.kind != ANIM_NONE ||
         alpha_.kind != ANIM_NONE;
}

// Puts running motions at their ends without calling endFunction_.
void AnimHelperManager::moveAllStop() {
  // Needed before the loop below, which would release the borrowed size and alpha helpers unmoved.
  // The chain stops at the end of its current leg, not at its last row.
  if (position_.kind == ANIM_EASING_CONSECUTIVE) finishLeg();
  for (Channel* channel : channels()) channel->finish();
  easingConsecutives_.clear();
  easingConsecutivesCnt_ = 0;
  endFunction_ = nullptr;
}

// Calling a copy lets the callback assign endFunction_ without destroying the function that is
// running.
void AnimHelperManager::callEnd() {
  if (const auto callback = endFunction_) callback();
  endFunction_ = nullptr;
}

// A chain runs as the position channel's motion, and borrows the size and alpha helpers.

void AnimHelperManager::setMoveEasingConsecutive(rt::DisplayObject& mc, std::vector<Waypoint> posArr) {
  if (posArr.empty()) return;
  if (posArr.size() > CONSECUTIVE_MAX + 1) posArr.resize(CONSECUTIVE_MAX + 1);
  double acceleration = 0.8;
  // A zero takes over the factor of the row before, or 0.8 at the start: 0, 0.9, 0 becomes 0.8,
  // 0.9, 0.9.
  for (Waypoint& row : posArr) {
    if (row.acceleration == 0) row.acceleration = acceleration;
    acceleration = row.acceleration;
  }
  chainMC_ = &mc;
  easingConsecutives_ = std::move(posArr);
  // The first row is where the chain starts, so the clip is put there at once. A single row is
  // then begun again with no distance left, and arrives on the first step after its delay.
  beginLeg(0);
  finishLeg();
  beginLeg(easingConsecutives_.size() > 1 ? 1 : 0);
}

void AnimHelperManager::beginLeg(std::size_t rowIndex) {
  easingConsecutivesCnt_ = rowIndex;
  const Waypoint& row = easingConsecutives_[rowIndex];
  position_.begin(ANIM_EASING_CONSECUTIVE, *chainMC_, {row.x, row.y}).setEasing(row.acceleration);
  // ANIM_NONE keeps play_loop from stepping this helper a second time or ending it apart from the
  // chain.
  size_.begin(ANIM_NONE, *chainMC_, {row.width, row.height}).setEasing(row.acceleration);
  alpha_.begin(ANIM_NONE, *chainMC_, {row.alpha}).setEasing(row.acceleration);
  setDelaySeconds(row.delaySeconds);
}

void AnimHelperManager::finishLeg() {
  for (Channel* channel : {&position_, &size_, &alpha_}) channel->helper.finish();
}

void AnimHelperManager::stepChain() {
  bool arrived = position_.helper.updateDirectEasing();
  for (Channel* borrowed : {&size_, &alpha_}) {
    // A motion of its own, set up since, has taken the helper back.
    if (borrowed->kind == ANIM_NONE && borrowed->helper.isTargetMC())
      arrived &= borrowed->helper.updateDirectEasing();
  }
  if (!arrived) return;
  // The next leg waits for position, size and alpha alike. It starts from the clip's present
  // values, with no jump over the last fraction of this leg.
  if (easingConsecutivesCnt_ + 1 < easingConsecutives_.size()) return beginLeg(easingConsecutivesCnt_ + 1);
  finishLeg();
  // Released before the callback, which may begin a new move or chain.
  position_.abandon();
  callEnd();
}

}  // namespace tovra
