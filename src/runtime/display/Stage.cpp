/*
 * Turns one finger's press, moves and release into events on the display tree. Each step finds the
 * target under the point, brings the rolled-over chain up to date and then bubbles its phase from
 * the target up to the stage. Targets, focus and chain are held as watches, so they read as null
 * when an object goes away. At the end of a tick, settle repairs the chain and frees removed
 * objects.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"

namespace rt {
namespace {

using Chain = std::vector<Watch<DisplayObject>>;

Chain withAncestors(DisplayObject* object) {
  Chain chain;
  for (; object; object = object->parent()) chain.emplace_back(object);
  return chain;
}

bool holds(const Chain& chain, const DisplayObject* object) {
  return std::ranges::count(chain, object, &Watch<DisplayObject>::get) > 0;
}

}  // namespace

Stage::~Stage() {
  removeChildren();
  releaseRemoved();
}

void Stage::setScreenSize(int width, int height) {
  // At least 1 pixel each way, so that the scale in toScreen cannot become zero through the screen
  // size.
  screen_ = {0, 0, static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

Matrix Stage::toScreen(const Rect& screen) const {
  // The tighter axis decides: a 400 by 300 stage on a 1000 by 600 screen gets scale 2 and a left
  // offset of 100.
  const double scale = std::min(screen.width / size_.width, screen.height / size_.height);
  return {scale,
          0,
          0,
          scale,
          std::round((screen.width - size_.width * scale) / 2),
          std::round((screen.height - size_.height * scale) / 2)};
}

void Stage::beginTick() { Clip::advanceAll(); }

void Stage::settle() {
  // The chain is empty between touches, so this picks a new target only when the innermost object
  // is gone or off show. It runs before releaseRemoved, while a removed object can still hear its
  // RollOut.
  if (!underPointer_.empty() && !(underPointer_[0] && underPointer_[0]->onShow())) {
    rollTo(&targetAt(pointer_));
  }
  releaseRemoved();
}

DisplayObject& Stage::targetAt(Point point) {
  DisplayObject* target = pickContent(point).target;
  return target ? *target : *this;
}

void Stage::press(Point point) {
  // Ends a touch that is still open, so that its Up and RollOut come before the new press.
  release();
  pointer_ = point;
  pressed_ = true;
  pressing.emit();
  DisplayObject& target = targetAt(point);
  pressTarget_ = &target;
  // The old caret goes before the new one shows, so pressing the same field again leaves it shown.
  if (auto* field = static_cast<TextField*>(focus_.get())) field->setCaretShown(false);
  auto* field = dynamic_cast<TextField*>(&target);
  focus_ = field;
  if (field) field->setCaretShown(true);
  rollTo(&target);
  bubble(PointerPhase::Down, target);
}

void Stage::move(Point point) {
  if (!pressed_ || point == pointer_) return;
  // Must be read before pointer_ is overwritten; pointerLeft then fires on the crossing only, not
  // on each move outside.
  const bool wasOnScreen = screen_.contains(toScreen().apply(pointer_));
  pointer_ = point;
  DisplayObject& target = targetAt(point);
  rollTo(&target);
  bubble(PointerPhase::Move, target);
  if (wasOnScreen && !screen_.contains(toScreen().apply(point))) pointerLeft.emit();
}

void Stage::release() {
  if (!pressed_) return;
  pressed_ = false;
  DisplayObject& target = targetAt(pointer_);
  rollTo(&target);
  bubble(PointerPhase::Up, target);
  // Pressing one object and lifting over another gives the second an Up, and neither a Click.
  if (pressTarget_.get() == &target) bubble(PointerPhase::Click, target);
  rollTo(nullptr);
}

TextField* Stage::focus() const {
  auto* field = static_cast<TextField*>(focus_.get());
  return field && field->editable() && field->onShow() ? field : nullptr;
}

void Stage::rollTo(DisplayObject* target) {
  const Chain entered = withAncestors(target);
  // Stored before any dispatch, so a listener that causes another roll starts from the new chain.
  // Ancestors common to both chains hear nothing; RollOut runs innermost first, RollOver outermost
  // first.
  const Chain left = std::exchange(underPointer_, entered);
  for (const auto& object : left) {
    if (object && !holds(entered, object.get())) object->dispatch(PointerPhase::RollOut, eventFor(*object));
  }
  for (auto object = entered.rbegin(); object != entered.rend(); ++object) {
    if (*object && !holds(left, object->get()))
      (*object)->dispatch(PointerPhase::RollOver, eventFor(**object));
  }
}

void Stage::bubble(PointerPhase phase, DisplayObject& target) {
  const PointerEvent event = eventFor(target);
  // The chain is copied up front, so a listener that moves objects about does not change who hears
  // the event.
  for (const auto& object : withAncestors(&target)) {
    if (object) object->dispatch(phase, event);
  }
}

PointerEvent Stage::eventFor(DisplayObject& target) const {
  return {.target = &target, .local = target.globalToLocal(pointer_), .stage = pointer_};
}

}  // namespace rt
