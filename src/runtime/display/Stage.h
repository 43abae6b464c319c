// The root of the display tree. It moves the playheads and routes the finger.
#pragma once

#include <string_view>

#include "runtime/display/Container.h"

namespace rt {

class TextField;

class Stage : public Container {
 public:
  Stage(double width, double height) : size_{0, 0, width, height} {}
  ~Stage() override;

  /// The authored size.
  const Rect& size() const { return size_; }

  /// The stage is scaled to fit the screen whole and centred on it. A taller screen shows more above and
  /// below.
  void setScreenSize(int width, int height);
  const Rect& screen() const { return screen_; }
  Matrix toScreen() const { return toScreen(screen_); }
  Matrix toScreen(const Rect& screen) const;

  /// How far beyond its left and right edges the stage is drawn. As a rule that is not at all, since art
  /// strays there.
  double sideMargin() const { return sideMargin_; }
  void setSideMargin(double margin) { sideMargin_ = margin; }

  /// The first half of a tick: every playhead moves one frame.
  void beginTick();
  /// The last thing in a tick, or in a turn of the timers: a pressed object that was hidden rolls out, and
  /// removed objects are let go.
  void settle();

  /// One finger, in stage coordinates. A touch rolls over before its press and out after its release.
  void press(Point point);
  void move(Point point);
  void release();
  bool pressed() const { return pressed_; }
  Point pointer() const { return pointer_; }
  /// Who would take a press there; the stage itself if nobody else.
  DisplayObject& targetAt(Point point);
  /// The finger went off the screen.
  Signal<> pointerLeft;
  /// A press is about to find its target: what a listener hides here is not pressed.
  Signal<> pressing;

  /// The editable field that was last pressed, if it is still on show.
  TextField* focus() const;

 private:
  void rollTo(DisplayObject* target);
  void bubble(PointerPhase phase, DisplayObject& target);
  PointerEvent eventFor(DisplayObject& target) const;

  Rect size_;
  Rect screen_ = size_;
  double sideMargin_ = 0;
  Point pointer_;
  bool pressed_ = false;
  Watch<DisplayObject> pressTarget_;
  Watch<DisplayObject> focus_;
  std::vector<Watch<DisplayObject>> underPointer_;  ///< the target and its ancestors, innermost first
};

}  // namespace rt
