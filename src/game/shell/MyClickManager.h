// Tap routing: the one place where the game attaches pointer handlers to clips.
#pragma once

#include <memory>
#include <vector>

#include "game/shell/TapHandler.h"

namespace tovra {

class MyClick;

/// Handlers run 1 ms after their event, and never once their clip's entry was removed or the clip is gone.
/// A clip keeps its first handler of each kind: a later registration is silently refused.
class MyClickManager {
 public:
  /// A brightness runs from -1 (black) through 0 (unchanged) to 1 (white).
  explicit MyClickManager(double commonDownMeido);
  ~MyClickManager();

  /// A click: a release on the clip after a press that never left it.
  void addEventListener(rt::DisplayObject& obj, TapHandler onClick);
  /// A click on a clip that shows frame 2 while it is pressed, and frame 1 otherwise.
  void addEventListener2(rt::DisplayObject& obj, TapHandler onClick);
  void addEventListenerDown(rt::DisplayObject& obj, TapHandler onDown);
  void addEventListenerDownUp(rt::DisplayObject& obj, TapHandler onDown, TapHandler onUp);
  /// Every release over the clip, wherever the press began.
  void addEventListenerUP(rt::DisplayObject& obj, TapHandler onUp);
  /// Polled in each tick in which the clip is pressed and the finger is away from the press point. It gets
  /// the press event, brought up to the finger's position.
  void addEventListenerMove(rt::DisplayObject& obj, TapHandler onMove);
  /// The finger left a pressed clip that has a press or release handler, which cancels the press.
  void addEventListenerOut(rt::DisplayObject& obj, TapHandler onOut);
  void addEventListenerOver(rt::DisplayObject& obj, TapHandler onOver);

  /// Keys let one handler serve many clips. `getKey` reads the key of the event's target, 0 without one, so
  /// switch off the input of a keyed clip's children.
  void setKey(rt::DisplayObject& obj, int key);
  int getKey(const rt::PointerEvent& event) const;
  void setKeySUB(rt::DisplayObject& obj, int key);
  int getKeySUB(const rt::PointerEvent& event) const;

  /// Drops the clip's handlers and keys.
  void removeEventListener(const rt::DisplayObject& obj);
  /// Drops the handlers of `target` and of all that is inside it now: call it before taking a tree apart.
  /// `target` itself keeps its keys.
  void removeEventListenerAll(const rt::DisplayObject& target);
  /// Stops every move poll, but leaves the presses in place.
  void moveTimerStopAll();

  void setDownMeido(const rt::DisplayObject& obj, double meido);
  void setDefaultMeido(const rt::DisplayObject& obj, double meido);
  /// While a clip's flag is off, it ignores presses.
  void setClickFlg(const rt::DisplayObject& obj, bool clickFlg);
  bool getClickFlg(const rt::DisplayObject& obj) const;
  /// Ends a press without any handler; false if there was none.
  bool downCancel(const rt::DisplayObject& obj);
  /// Pressed, with the finger over it.
  bool is_down(const rt::DisplayObject& obj) const;
  /// The first clip that is pressed although the finger is no longer over it.
  rt::DisplayObject* searchUpErrorMC() const;
  /// Whether the clip has an entry.
  bool hitCheck(const rt::DisplayObject& obj) const { return find(&obj) != nullptr; }

 private:
  MyClick* find(const rt::DisplayObject* obj) const;
  MyClick& entryOf(rt::DisplayObject& obj);

  double commonDownMeido_;
  std::vector<std::unique_ptr<MyClick>> myClickArr_;
};

}  // namespace tovra
