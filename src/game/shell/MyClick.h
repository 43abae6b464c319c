// The tap manager's entry for one clip: its handlers, its keys and whether it is pressed.
#pragma once

#include <vector>

#include "game/shell/TapHandler.h"
#include "runtime/core/Scheduler.h"

namespace tovra {

class MyClick {
 public:
  explicit MyClick(rt::DisplayObject& obj);

  /// Null once the clip is gone.
  rt::DisplayObject* obj() const { return obj_.get(); }

  /// Either may be empty. Gives false, and changes nothing, if there is a press or release handler already.
  bool setPressHandlers(TapHandler onDown, TapHandler onUp);
  void setTwoFrameClick(TapHandler onClick);
  void setAnyReleaseHandler(TapHandler onUp);
  void setMoveHandler(TapHandler onMove);
  void setOutHandler(TapHandler onOut);
  void setOverHandler(TapHandler onOver);
  /// Drops the handlers, also those that are about to run. Keys, brightness and the press stay.
  void detach();

  bool pressed() const { return pressed_; }
  bool pointerOver() const;
  bool downCancel();
  void moveTimerStop() { moveTicker_.stop(); }
  void setDefaultMeido(double lightness);

  int key = 0;
  int key_sub = 0;
  bool clickFlg = true;  ///< takes presses
  double meido = 0;      ///< the brightness while pressed

 private:
  struct Handlers {
    TapHandler down, up, move, out, over;
    bool twoFrames = false;
    bool anyRelease = false;
  };

  void listen();
  void onDown(const rt::PointerEvent& event);
  void onUp(const rt::PointerEvent& event);
  void onOut(const rt::PointerEvent& event);
  void move_loop();
  void schedule(const TapHandler& handler, const rt::PointerEvent& event);
  void setPressed(bool pressed);
  void meidoChange(double lightness);

  rt::Watch<rt::DisplayObject> obj_;
  Handlers handlers_;
  bool pressed_ = false;
  double defMeido_ = 0;
  bool meido_change_ng_;
  rt::PointerEvent pressEvent_;
  std::vector<rt::Connection> listeners_;
  std::vector<rt::Timer> scheduled_;
  rt::Ticker moveTicker_{[this] { move_loop(); }};
};

}  // namespace tovra
