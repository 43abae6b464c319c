// Slows a mouse down to the pace of a finger. The game reads the pointer once a frame, so a click that began
// and ended within one frame would be lost.
#pragma once

#include <cstdint>
#include <deque>

#include "runtime/display/Geometry.h"

namespace rt {
class App;
}

namespace tovra::host {

/// A press and a release each get a frame to themselves; moves flow freely in between.
class MousePacer {
 public:
  explicit MousePacer(rt::App& app) : app_(app) {}

  /// In stage coordinates. A mouse whose button is up is no finger, so its moves are dropped.
  void press(rt::Point point);
  void move(rt::Point point);
  void release();

  /// Call it after every frame, also while the frame rate is 0.
  void frameEnded();
  bool idle() const { return waiting_.empty(); }

 private:
  enum class Kind { Press, Move, Release };
  struct Event {
    Kind kind;
    rt::Point point;
  };
  void deliver();

  rt::App& app_;
  std::deque<Event> waiting_;
  bool buttonDown_ = false;
  Kind last_ = Kind::Release;
  std::int64_t lastAt_ = 0;
  bool lastSeen_ = true;  ///< the game has had a frame since the last event
};

}  // namespace tovra::host
