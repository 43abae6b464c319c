/*
 * Turns the pointer events of one clip into handler calls and keeps its pressed state and look in
 * step. A press sets `pressed_`; release and roll-out both end it through `downCancel`, so a plain
 * release handler runs only if the press is still open. Handlers go through `schedule` and run
 * from a timer, except the move handler, which a ticker calls directly while it runs.
 */
#include "game/shell/MyClick.h"

#include <cmath>

#include "game/shell/Main.h"
#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"

namespace tovra {

namespace {
constexpr int kHandlerDelayMs = 1;
}

MyClick::MyClick(rt::DisplayObject& obj)
    : obj_(&obj), meido_change_ng_(dynamic_cast<Main*>(&obj) || dynamic_cast<IFScene*>(&obj)) {}

bool MyClick::setPressHandlers(TapHandler onDown, TapHandler onUp) {
  if (handlers_.down || handlers_.up) return false;
  handlers_.down = std::move(onDown);
  handlers_.up = std::move(onUp);
  listen();
  return true;
}

void MyClick::setTwoFrameClick(TapHandler onClick) {
  // A refused registration must stop here, or a clip with ordinary handlers would begin to switch
  // frames. `setPressed(false)` then puts the clip on frame 1.
  if (!setPressHandlers({}, std::move(onClick))) return;
  handlers_.twoFrames = true;
  setPressed(false);
}

void MyClick::setAnyReleaseHandler(TapHandler onUp) {
  if (handlers_.up) return;
  handlers_.up = std::move(onUp);
  handlers_.anyRelease = true;
  listen();
}

void MyClick::setMoveHandler(TapHandler onMove) {
  if (!handlers_.move) handlers_.move = std::move(onMove);
  meido_change_ng_ = true;
  listen();
}

void MyClick::setOutHandler(TapHandler onOut) {
  if (!handlers_.out) handlers_.out = std::move(onOut);
  listen();
}

void MyClick::setOverHandler(TapHandler onOver) {
  if (!handlers_.over) handlers_.over = std::move(onOver);
  listen();
}

void MyClick::detach() {
  listeners_.clear();
  scheduled_.clear();
  moveTicker_.stop();
  handlers_ = {};
}

void MyClick::listen() {
  // One set of listeners serves every kind of handler, because the callbacks look into `handlers_`
  // when an event arrives. A second set would run each handler twice.
  if (!listeners_.empty()) return;
  using enum rt::PointerPhase;
  listeners_.push_back(obj_->listen(Down, [this](const auto& event) { onDown(event); }));
  listeners_.push_back(obj_->listen(Up, [this](const auto& event) { onUp(event); }));
  listeners_.push_back(obj_->listen(RollOut, [this](const auto& event) { onOut(event); }));
  listeners_.push_back(
      obj_->listen(RollOver, [this](const auto& event) { schedule(handlers_.over, event); }));
}

void MyClick::onDown(const rt::PointerEvent& event) {
  // An entry with only roll-over or roll-out handlers never becomes pressed.
  if (!clickFlg || !(handlers_.down || handlers_.up || handlers_.move)) return;
  if (handlers_.move) {
    moveTicker_.start();
    pressEvent_ = event;
  }
  setPressed(true);
  schedule(handlers_.down, event);
}

void MyClick::onUp(const rt::PointerEvent& event) {
  moveTicker_.stop();
  // `downCancel` is asked first, so the press ends and the look is restored even when `clickFlg`
  // was switched off in the meantime.
  if ((downCancel() || handlers_.anyRelease) && clickFlg) schedule(handlers_.up, event);
}

void MyClick::onOut(const rt::PointerEvent& event) {
  moveTicker_.stop();
  if (downCancel() && (handlers_.down || handlers_.up)) schedule(handlers_.out, event);
}

void MyClick::move_loop() {
  if (!obj_ || !pressEvent_.target) return moveTicker_.stop();
  const rt::Point pointer = rt::app().stage().pointer();
  // Fractions are cut from the press point before the comparison: a press at (10.7, 20.2) counts
  // as (10, 20), so a pointer resting there is no move.
  const rt::Point pressPoint{std::trunc(pressEvent_.stage.x), std::trunc(pressEvent_.stage.y)};
  if (!pressed_ || pointer == pressPoint) return;
  rt::PointerEvent event = pressEvent_;
  event.local = event.target->globalToLocal(pointer);
  event.stage = pointer;
  // A copy, because the handler may remove this entry.
  const TapHandler handler = handlers_.move;
  handler(event);
}

void MyClick::schedule(const TapHandler& handler, const rt::PointerEvent& event) {
  if (!handler) return;
  // Finished timers are cleared out here, so the list does not grow with every event. The new
  // timer holds copies of handler and event, since the caller's references may be gone when it
  // fires.
  std::erase_if(scheduled_, [](const rt::Timer& timer) { return !timer.running(); });
  scheduled_.emplace_back().start(kHandlerDelayMs, [handler, event, obj = obj_] {
    if (obj) handler(event);
  });
}

bool MyClick::pointerOver() const { return obj_ && obj_->hitTestPoint(rt::app().stage().pointer()); }

bool MyClick::downCancel() {
  if (!pressed_) return false;
  setPressed(false);
  return true;
}

void MyClick::setPressed(bool pressed) {
  pressed_ = pressed;
  auto* clip = handlers_.twoFrames ? dynamic_cast<rt::Clip*>(obj()) : nullptr;
  if (clip) clip->gotoAndStop(pressed ? 2 : 1);
  meidoChange(pressed ? meido : defMeido_);
}

void MyClick::setDefaultMeido(double lightness) {
  defMeido_ = lightness;
  meidoChange(lightness);
}

void MyClick::meidoChange(double lightness) {
  // A wholly transparent clip is left alone, as are `Main`, scenes and clips with a move handler,
  // for which the flag is set.
  if (!meido_change_ng_ && obj_->alpha() != 0) MyUtil::meidoChange(*obj_, lightness);
}

}  // namespace tovra
