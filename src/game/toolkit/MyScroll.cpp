/*
 * Moves a container by its y, between `minY_` and `maxY_`, which `checkMySize` derives from the
 * content and the view. Pointer events only set the input state, and while dragging move the
 * container directly and note its speed. After the release, `play_loop` spends that speed in
 * `glide`, or has `aimSpring` replace it when the container is past an end. The same call hides
 * clips out of view and updates the scroll bar, during a drag as well.
 */
#include "game/toolkit/MyScroll.h"

#include <algorithm>
#include <cmath>

#include "game/shell/IFScene.h"
#include "game/toolkit/DepthManager.h"
#include "game/toolkit/DummySprite.h"
#include "game/toolkit/Utility.h"
#include "runtime/App.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"

namespace tovra {

namespace {

constexpr double kDragThreshold = 11;
constexpr double kFlickSpeed = 5;
constexpr double kFriction = 0.92;
constexpr double kRestSpeed = 0.2;
/// The spring sets out at this share of the overshoot.
constexpr double kSpringShare = 1.0 / 8;

/// What can be seen of the container, in its parent's coordinates.
std::optional<rt::Rect> viewOf(const rt::Container& container) {
  // A mask lies in the container's own coordinates and has to be converted; the parent's crop is
  // already in the parent's.
  if (const auto mask = container.visibleArea()) return container.matrix().apply(mask->box);
  if (const auto crop = container.parent() ? container.parent()->visibleArea() : std::nullopt)
    return crop->box;
  return std::nullopt;
}

}  // namespace

MyScroll::MyScroll(rt::Container& container)
    : container_(&container), tgHitArea_(std::make_shared<DummySprite>()) {
  // The nearest scene above also listens for the release, for a finger that is lifted outside the
  // container.
  rt::Container* scene = container.parent();
  while (scene && !dynamic_cast<IFScene*>(scene)) scene = scene->parent();
  if (scene) {
    releaseOn(*scene, rt::PointerPhase::Up);
    releaseOn(*scene, rt::PointerPhase::RollOut);
  }
  addRegistHandler(container);
  releaseOn(container, rt::PointerPhase::RollOut);
  listeners_.push_back(rt::app().stage().pointerLeft.connect([this] { mouseDownFlg_ = Input::Released; }));
  checkMySize();
}

// Defined here because the header only declares DepthManager and DummySprite, and their owners
// need the full types to destroy them.
MyScroll::~MyScroll() = default;

void MyScroll::addRegistHandler(rt::DisplayObject& clip) {
  // A second listener on a clip would see a step of 0 right after the first, and so wipe out the
  // glide speed.
  if (std::ranges::count(handlers_, &clip, &rt::Watch<rt::DisplayObject>::get) > 0) return;
  handlers_.emplace_back(&clip);
  listeners_.push_back(
      clip.listen(rt::PointerPhase::Down, [this](const auto& event) { press(event.stage.y); }));
  listeners_.push_back(
      clip.listen(rt::PointerPhase::Move, [this](const auto& event) { drag(event.stage.y); }));
  releaseOn(clip, rt::PointerPhase::Up);
}

void MyScroll::releaseOn(rt::DisplayObject& clip, rt::PointerPhase phase) {
  listeners_.push_back(clip.listen(phase, [this](const auto&) { mouseDownFlg_ = Input::Released; }));
}

void MyScroll::toUseDepthMeter(rt::DisplayObject& handle, rt::DisplayObject& track, rt::DisplayObject* up,
                               rt::DisplayObject* down) {
  // The old bar must go first. If the assignment destroyed it, its destructor would run after the
  // new bar had registered, and take the new listener off a shared track.
  toEjectDepthMeter();
  depthManager_ = std::make_unique<DepthManager>(*this, handle, track);
  if (up && down) depthManager_->addUpDownBtn(*up, *down);
}

void MyScroll::toEjectDepthMeter() { depthManager_.reset(); }

void MyScroll::checkMySize() {
  if (!container_) return;
  // The old hit area is taken out before measuring, so that it cannot count as content.
  tgHitArea_->_remove();
  rt::Rect content = container_->localBounds();
  isMinimum = content.height < MIN_HIT_SIZE;
  content.height = std::max(content.height, MIN_HIT_SIZE);
  tgHitArea_->_start(*container_, content);

  const rt::Rect box = container_->boundsThrough(container_->matrix());
  const double y = container_->y();
  view_ = viewOf(*container_);
  // `minY_` brings the content's end to the bottom of the view, and `maxY_` its start to the top.
  // For a view from 0 to 400 and content that reaches 1000 down from the container's origin, they
  // are -600 and 0.
  minY_ = (view_ ? view_->bottom() : y) - Utility::_abs2pt(box.bottom(), y);
  maxY_ = (view_ ? view_->y : y) + Utility::_abs2pt(box.y, y);
  // Content that is shorter than the view stays where it stands.
  if (maxY_ < minY_) minY_ = maxY_ = y;
}

void MyScroll::press(double stageY) {
  if (mouseDownFlg_ == Input::Pressed) return;
  // A touch stops a glide or a spring at once.
  movementReset();
  clickY_ = stageY;
  mouseDownFlg_ = Input::Pressed;
}

void MyScroll::drag(double stageY) {
  // `clickY_` stays at the press until the threshold is passed, so the first step makes up the
  // whole way: pressed at 300, a move to 305 does nothing, and one to 312 shifts the container by
  // 12.
  if (mouseDownFlg_ == Input::Pressed && Utility::_abs2pt(clickY_, stageY) >= kDragThreshold) {
    mouseDownFlg_ = Input::Dragging;
  }
  if (mouseDownFlg_ != Input::Dragging || !container_) return;
  movementY_ = clickY_ - stageY;
  container_->setY(container_->y() - movementY_);
  clickY_ = stageY;
  if (zeroFlg_ == Spring::None) loopMovementY_ = -movementY_;
}

void MyScroll::play_loop() {
  if (!startFlg_ || !container_) return;
  if (mouseDownFlg_ == Input::Released) {
    if (zeroFlg_ == Spring::None) aimSpring();
    if (loopMovementY_ != 0) glide();
  }
  cull();
  if (depthManager_) depthManager_->synchroDepth(ratio());
}

void MyScroll::aimSpring() {
  const double y = container_->y();
  if (y >= minY_ && y <= maxY_) return;
  zeroFlg_ = y < minY_ ? Spring::ToMin : Spring::ToMax;
  // The speed replaces whatever carried the container out. At -680 with `minY_` at -600 it is 80 /
  // 8 = 10, and friction brings the first step to 9.2.
  loopMovementY_ = (std::clamp(y, minY_, maxY_) - y) * kSpringShare;
}

void MyScroll::glide() {
  loopMovementY_ *= kFriction;
  // After a gentle release the spring is aimed anew in every frame, and so comes to rest without a snap.
  if (std::abs(movementY_) < 1) {
    movementY_ = 0;
    zeroFlg_ = Spring::None;
  }
  if (std::abs(loopMovementY_) < kRestSpeed) {
    loopMovementY_ = 0;
    zeroFlg_ = Spring::None;
  }
  double y = container_->y() + loopMovementY_;
  // A spring that reaches or crosses its end is set exactly on it, so it cannot swing out on the
  // other side.
  if ((zeroFlg_ == Spring::ToMax && y <= maxY_) || (zeroFlg_ == Spring::ToMin && y >= minY_)) {
    y = zeroFlg_ == Spring::ToMax ? maxY_ : minY_;
    loopMovementY_ = 0;
    zeroFlg_ = Spring::None;
  }
  container_->setY(y);
}

/// Hides the clips that are well out of view, so that they are not drawn.
void MyScroll::cull() {
  if (!view_ || container_->y() == culledAtY_) return;
  culledAtY_ = container_->y();
  for (const auto& child : container_->children()) {
    if (!dynamic_cast<rt::Clip*>(child.get())) continue;
    const double y = child->y() + culledAtY_, height = child->height();
    // One height of margin on both sides covers clips drawn above or below their origin. In a view
    // from 0 to 400, a clip 100 high stays visible from -100 to 500.
    child->setVisible(y + height >= view_->y && y - height <= view_->bottom());
  }
}

/// Content that cannot scroll counts as showing its start.
double MyScroll::ratio() const {
  return container_ && maxY_ > minY_ ? (container_->y() - minY_) / (maxY_ - minY_) : 1;
}

double MyScroll::getNowPercent() const { return std::clamp(ratio(), 0.0, 1.0); }

void MyScroll::OrderDepth(double ratio) {
  // The inverse of `ratio()`: between -600 and 0, a ratio of 0.25 gives -450.
  if (container_) container_->setY(minY_ + (maxY_ - minY_) * ratio);
  if (depthManager_) depthManager_->synchroDepth(this->ratio());
}

void MyScroll::movementReset() {
  movementY_ = loopMovementY_ = 0;
  zeroFlg_ = Spring::None;
}

bool MyScroll::isMoving() const {
  return std::abs(loopMovementY_) > kFlickSpeed || std::abs(movementY_) > kFlickSpeed;
}

void MyScroll::_remove() {
  tgHitArea_->_remove();
  movementReset();
  mouseDownFlg_ = Input::Released;
  toEjectDepthMeter();
  listeners_.clear();
  // Without a container, `play_loop`, `drag` and `checkMySize` return at once.
  container_ = nullptr;
}

}  // namespace tovra
