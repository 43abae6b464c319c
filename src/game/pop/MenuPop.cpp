/*
 * Binds the menu's controls at the first opening and serves them by three routes. Plain buttons
 * leave a code that play_loop takes and turns into a report for the host. Speed buttons mark,
 * store and report the new speed within the tap itself. Touches for the volume sliders are queued
 * by listeners and handed on by play_loop in the order of their arrival.
 */
#include "game/pop/MenuPop.h"

#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/pop/SoundSlider.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"

namespace tovra {

RT_CLIP_CLASS(MenuPop);

// sliders and defCloseButtonY are built from buttons, which therefore has to stay declared ahead
// of them in the class.
MenuPop::MenuPop(const rt::Layout& layout)
    : BasePop(layout),
      sliders{&buttons.child<BaseSoundSlider>("mc_bgmSlider"),
              &buttons.child<BaseSoundSlider>("mc_seSlider")} {
  closeButton = &buttons.clip("mc_closeButton");
}

void MenuPop::popOpen() {
  openDisp();
  closePopFlag = 0;
  // play_loop does not drain the queue while the menu is closed, so leftovers are dropped here
  // rather than played to the sliders.
  touches.clear();
  gotoAndPlay("POP_OPEN");
  if (!std::exchange(controlsBound, true)) {
    bindButtons();
    bindSpeedButtons();
    bindSliders();
  }
  // It takes the place of the host's menu button, which a stage keeps at the very top of a tall screen.
  const bool overStage = std::exchange(main.pro->isGameMenu, 0);
  // Worked out from the stored default, not from the present position, so that repeated openings
  // do not add up the shift.
  closeButton->setY(defCloseButtonY - (overStage ? main.pro->dispCorrectionY : 0));
  markSpeed(static_cast<int>(main.saveDataManager->writeSpeedStat()));
  for (BaseSoundSlider* slider : sliders) slider->refreshVol();
}

void MenuPop::bindButtons() {
  const auto bind = [this](const char* name, Handler handler) {
    addButton(buttons.clip(name), handler);
    silence(buttons.clip(name));
  };
  bind("mc_closeButton", &BasePop::onClose);
  bind("mc_titleButton", &BasePop::onTitle);
  bind("mc_twitterButton", &BasePop::onTwitter);
  bind("mc_shareButton", &BasePop::onShare);
  bind("mc_lineButton", &BasePop::onLine);
  bind("mc_reviewButton", &BasePop::onReview);

  // Until the tutorial is finished the map button shows its "off" picture and gets no handler.
  // This is decided once, at the first opening of this menu object.
  const bool mapKnown = main.saveDataManager->isTutorialEnd();
  buttons.clip("mc_mapButton").clip("mc_buttonOff").setVisible(!mapKnown);
  if (mapKnown) bind("mc_mapButton", &BasePop::onMap);
}

void MenuPop::bindSpeedButtons() {
  for (int speed = SPEED_SLOW; speed <= SPEED_FAST; ++speed) {
    writeSpeedButton(speed).setChildInputEnabled(false);
    onTap(writeSpeedButton(speed), [this, speed] {
      markSpeed(speed);
      main.saveDataManager->changeWriteSpeedStat(static_cast<WriteSpeed>(speed));
      notifyParentChangeWriteSpeed = speed;
    });
  }
}

void MenuPop::bindSliders() {
  for (BaseSoundSlider* slider : sliders) slider->checkAlreadyInstalled();
  buttons.child<BaseSoundSlider>("mc_seSlider").setTouchSe("SE_BUTTON");

  // Builds a listener for one touch code. It only queues the touch, so the sliders move in
  // play_loop and not during event delivery.
  const auto latch = [this](TouchCode code) {
    return [this, code](const rt::PointerEvent& event) { touches.push_back({code, event.stage}); };
  };
  MyClickManager& taps = *main.myClickManager;
  taps.addEventListenerDownUp(*this, latch(TouchCode::TOUCH_DOWN), latch(TouchCode::TOUCH_UP));
  taps.addEventListenerMove(*this, latch(TouchCode::TOUCH_MOVE));
  taps.addEventListenerOut(*this, latch(TouchCode::TOUCH_OUT));
}

rt::Clip& MenuPop::writeSpeedButton(int speed) const {
  return buttons.clip("mc_writeSpeed").clip("mc_writeSpeedButton" + std::to_string(speed));
}

void MenuPop::markSpeed(int speed) {
  // Rewrites the mark of all three buttons: speed 2 lights the second and puts out the first and
  // third. A value outside 1 to 3 would light none.
  for (int each = SPEED_SLOW; each <= SPEED_FAST; ++each) {
    writeSpeedButton(each).clip("speedOn").setVisible(each == speed);
  }
}

void MenuPop::onClose() {
  BasePop::onClose();
  _stat = 0;
}

void MenuPop::play_loop() {
  if (closePopFlag) return;
  // The queue is swapped for an empty one before the loop, so a touch is forwarded once and the
  // list being walked cannot change.
  for (const Touch& touch : std::exchange(touches, {})) forward(touch);

  const int button = takeButton();
  if (button == BUTTON_CLOSE) {
    closeCommon();
    playSE("SE_BUTTON");
  }
  if (button == BUTTON_TITLE) notifyParentOnTitle = 1;
  if (button == BUTTON_MAP) notifyParentOnMap = 1;
  if (button == BUTTON_TWITTER) notifyParentOnTwitter = 1;
  if (button == BUTTON_SHARE) notifyParentOnShare = 1;
  if (button == BUTTON_LINE) notifyParentOnLine = 1;
  if (button == BUTTON_REVIEW) notifyParentOnReview = 1;
}

void MenuPop::forward(const Touch& touch) {
  // Both sliders get each touch, without a test here of which one it concerns.
  for (BaseSoundSlider* slider : sliders) {
    if (touch.code == TouchCode::TOUCH_DOWN) slider->onDown(touch.point);
    if (touch.code == TouchCode::TOUCH_MOVE) slider->onMove(touch.point);
    if (touch.code == TouchCode::TOUCH_UP) slider->onUp();
    if (touch.code == TouchCode::TOUCH_OUT) slider->onOut();
  }
}

}  // namespace tovra
