/*
 * Queues mouse events and passes them to the stage no faster than the game's frames can see them.
 * Each accepted event joins the queue and lets `deliver` try at once; `frameEnded` opens the way
 * for the next. A press, a move and a release within one frame thus arrive with a frame between
 * each.
 */
#include "host/MousePacer.h"

#include <utility>

#include "runtime/App.h"
#include "runtime/display/Stage.h"

namespace tovra::host {
namespace {

/// A frame that follows an event sooner than this does not count: the timers that the event started have not
/// run yet.
constexpr int kTimersNeedMs = 4;

}  // namespace

void MousePacer::press(rt::Point point) {
  // Closes a press that got no release, so that presses and releases alternate.
  release();
  buttonDown_ = true;
  waiting_.push_back({Kind::Press, point});
  deliver();
}

void MousePacer::move(rt::Point point) {
  if (!buttonDown_) return;
  // Of adjacent waiting moves only the newest is kept; a press or release between them stops the
  // merging.
  if (!waiting_.empty() && waiting_.back().kind == Kind::Move) waiting_.pop_back();
  waiting_.push_back({Kind::Move, point});
  deliver();
}

void MousePacer::release() {
  if (!std::exchange(buttonDown_, false)) return;
  waiting_.push_back({Kind::Release, {}});
  deliver();
}

void MousePacer::frameEnded() {
  if (app_.uptime() - lastAt_ >= kTimersNeedMs) lastSeen_ = true;
  deliver();
}

void MousePacer::deliver() {
  while (!waiting_.empty()) {
    const Event event = waiting_.front();
    // A move right after a move needs no new frame.
    if (!lastSeen_ && !(event.kind == Kind::Move && last_ == Kind::Move)) return;
    waiting_.pop_front();
    last_ = event.kind;
    lastAt_ = app_.uptime();
    lastSeen_ = false;
    switch (event.kind) {
      case Kind::Press:
        app_.stage().press(event.point);
        break;
      case Kind::Move:
        app_.stage().move(event.point);
        break;
      case Kind::Release:
        app_.stage().release();
        break;
    }
  }
}

}  // namespace tovra::host
