/*
 * Keeps an object's pose as separate numbers and works out its matrix on demand. The pose setters
 * go through `set`, which records the property as set by code, whereas `place` writes the pose
 * directly and records nothing. Bounds carry a matrix down to the content; picking brings a point
 * the other way, through the inverse matrix, before it tests the content.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/Drawable.h"
#include "runtime/display/Stage.h"

namespace rt {
namespace {

/// The unit vector at an angle; exact at right angles, so that turned things keep whole sizes.
Point direction(double degrees) {
  if (degrees == 0) return {1, 0};
  const double radians = degrees * std::numbers::pi / 180;
  const Point unit{std::cos(radians), std::sin(radians)};
  // The cosine of 90 degrees comes out near 6e-17, not 0; rounding gives exactly (0, 1).
  return std::fmod(degrees, 90) == 0 ? Point{std::round(unit.x), std::round(unit.y)} : unit;
}

}  // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

const std::string& DisplayObject::name() const {
  static unsigned unnamed = 0;
  // Made up on first request and then kept. `named_` is left alone, so such a name does not pass
  // for a given one.
  if (name_.empty()) name_ = "instance" + std::to_string(++unnamed);
  return name_;
}

void DisplayObject::setName(std::string name) {
  named_ = !name.empty();
  name_ = std::move(name);
}

Stage* DisplayObject::stage() const {
  const DisplayObject* root = this;
  while (root->parent_) root = root->parent_;
  // Null when the topmost ancestor is no Stage, as for an object that is off the tree.
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root));
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

void DisplayObject::set(double Pose::*property, double value) {
  // Infinite and NaN values are ignored entirely: the old value stays, and the property is not
  // marked as set by code.
  if (!std::isfinite(value)) return;
  pose_.*property = value;
  // Listed once at most, and even if the value did not change.
  if (std::ranges::find(setByCode_, property) == setByCode_.end()) setByCode_.push_back(property);
}

void DisplayObject::setX(double x) { set(&Pose::x, x); }
void DisplayObject::setY(double y) { set(&Pose::y, y); }
void DisplayObject::setScaleX(double scale) { set(&Pose::scaleX, scale); }
void DisplayObject::setScaleY(double scale) { set(&Pose::scaleY, scale); }
void DisplayObject::setSkew(double degrees) { set(&Pose::skew, degrees); }
void DisplayObject::setAlpha(double alpha) { set(&Pose::alpha, alpha); }

void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void DisplayObject::setScale(double scale) {
  setScaleX(scale);
  setScaleY(scale);
}

void DisplayObject::setRotation(double degrees) { set(&Pose::rotation, wrapDegrees(degrees)); }

double DisplayObject::wrapDegrees(double degrees) {
  // The remainder lies from -180 to 180: 270 becomes -90. 540 becomes -180, which the next line
  // turns into 180, so half a turn has one form.
  const double wrapped = std::remainder(degrees, 360);
  return wrapped == -180 ? 180 : wrapped;
}

double DisplayObject::width() const { return boundsThrough(matrix()).width; }
double DisplayObject::height() const { return boundsThrough(matrix()).height; }

void DisplayObject::setWidth(double width) {
  // Copysign keeps a mirrored object mirrored: 50 wide at scaleX -1, a width of 100 gives -2.
  // Content without width is left alone, as no scale could stretch it.
  if (const double own = localBounds().width; own > 0) setScaleX(std::copysign(width / own, pose_.scaleX));
}

void DisplayObject::setHeight(double height) {
  if (const double own = localBounds().height; own > 0) setScaleY(std::copysign(height / own, pose_.scaleY));
}

bool DisplayObject::onShow() const {
  for (const DisplayObject* object = this; object; object = object->parent_) {
    // Alpha plays no part, so a fully transparent object still counts.
    if (!object->visible_ || !object->present_) return false;
  }
  return stage() != nullptr;
}

void DisplayObject::setMask(DisplayObject* mask) {
  // The old link goes first, so that setting the same mask again leaves it linked.
  if (mask_) mask_->masked_ = nullptr;
  mask_ = mask;
  if (mask) mask->masked_ = this;
}

std::optional<Crop> DisplayObject::visibleArea() const {
  // A mask replaces the crop, and counts here by its bounding box in this object's own space.
  return mask_ ? Crop{mask_->boundsIn(*this)} : crop_;
}

Matrix DisplayObject::matrix() const {
  // Rotation turns both axes, and skew turns the y axis further. At 90 degrees, without skew and
  // at scale 1, the matrix starts 0, 1, -1, 0.
  const Point across = direction(pose_.rotation), down = direction(pose_.rotation + pose_.skew);
  return {pose_.scaleX * across.x,
          pose_.scaleX * across.y,
          -pose_.scaleY * down.y,
          pose_.scaleY * down.x,
          pose_.x,
          pose_.y};
}

void DisplayObject::place(const Matrix& m) {
  // A mirrored placement reads back as a negative scaleX rather than as half a turn.
  const double mirror = m.a * m.d - m.b * m.c < 0 ? -1 : 1;
  const auto degrees = [](double y, double x) { return std::atan2(y, x) * 180 / std::numbers::pi; };
  pose_.x = m.tx;
  pose_.y = m.ty;
  // With a = -1 and d = 1 the determinant is -1, so scaleX becomes -1 and the rotation stays 0.
  pose_.scaleX = mirror * std::hypot(m.a, m.b);
  pose_.scaleY = std::hypot(m.c, m.d);
  pose_.rotation = wrapDegrees(degrees(mirror * m.b, mirror * m.a));
  // The angle of the y axis beyond the rotation, so `matrix` gets the same axis back by adding the
  // two.
  pose_.skew = wrapDegrees(degrees(-m.c, m.d) - pose_.rotation);
}

Matrix DisplayObject::globalMatrix() const { return parent_ ? parent_->globalMatrix() * matrix() : matrix(); }

Point DisplayObject::pointerPosition() const {
  const Stage* root = stage();
  return root ? globalToLocal(root->pointer()) : Point{};
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
  // Goes from own units up to the root and down into `space`, so both objects need the same root
  // for a meaningful result.
  return boundsThrough(space.globalMatrix().inverted() * globalMatrix());
}

Rect DisplayObject::boundsThrough(const Matrix& transform) const {
  const Drawable* content = drawable();
  return transform.apply(content ? content->bounds() : Rect{});
}

Connection DisplayObject::listen(PointerPhase phase, std::function<void(const PointerEvent&)> listener) {
  // The table of signals, one per phase, is made for the first listener; objects without one go
  // without it.
  if (!listeners_) listeners_ = std::make_unique<decltype(listeners_)::element_type>();
  return (*listeners_)[static_cast<std::size_t>(phase)].connect(std::move(listener));
}

void DisplayObject::dispatch(PointerPhase phase, PointerEvent event) {
  if (!listeners_) return;
  // The event was passed by value, so the caller's copy keeps its own current target.
  event.currentTarget = this;
  (*listeners_)[static_cast<std::size_t>(phase)].emit(event);
}

DisplayObject::Pick DisplayObject::pick(Point inParent) {
  // A scale of 0 flattens the object and leaves no inverse matrix to map the point with.
  if (!visible_ || !present_ || isMask() || pose_.scaleX == 0 || pose_.scaleY == 0) return {};
  const Point local = matrix().inverted().apply(inParent);
  if (const auto area = visibleArea(); area && !area->box.contains(local)) return {};
  Pick found = pickContent(local);
  // With input off, the hit goes up without a target, and an ancestor that takes input can claim
  // it.
  if (found.hit && !found.target && inputEnabled_) found.target = this;
  return found;
}

DisplayObject::Pick DisplayObject::pickContent(Point local) {
  const Rect box = localBounds();
  // Tests the bounding box, not the drawn shape, so transparent corners count as hits.
  return {.hit = !box.empty() && box.contains(local)};
}

}  // namespace rt
