// The menu of the game scene, the map and the history. It stores the text speed and the volumes itself; every
// other button is a report to its host.
#pragma once

#include <array>

#include "game/pop/BasePop.h"

namespace tovra {

class BaseSoundSlider;

class MenuPop : public BasePop {
 public:
  static constexpr int SPEED_SLOW = 1;
  static constexpr int SPEED_NOMAL = 2;
  static constexpr int SPEED_FAST = 3;

  explicit MenuPop(const rt::Layout& layout);

  void popOpen() override;
  void play_loop() override;
  void closeCommon() override { closeAtOnce(); }
  /// The menu counts as closed from the tap on.
  void onClose() override;

 private:
  enum class TouchCode { TOUCH_DOWN = 1, TOUCH_UP = 2, TOUCH_OUT = 3, TOUCH_MOVE = 4 };
  struct Touch {
    TouchCode code;
    rt::Point point;
  };

  void bindButtons();
  void bindSpeedButtons();
  void bindSliders();
  rt::Clip& writeSpeedButton(int speed) const;
  void markSpeed(int speed);
  void forward(const Touch& touch);

  rt::Clip& buttons = clip("mc_buttonVec");
  std::array<BaseSoundSlider*, 2> sliders;
  /// Every touch since the last frame: a quick click is a press and a release within one.
  std::vector<Touch> touches;
  const double defCloseButtonY = buttons.clip("mc_closeButton").y();
  bool controlsBound = false;
};

}  // namespace tovra
