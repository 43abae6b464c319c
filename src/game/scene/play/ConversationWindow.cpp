/*
 * Types one row at a time and gathers the player's taps and auto mode's timer into one flag,
 * tapFlg, which the driver collects after play_loop(). A row is set up by resetWriteConfig(),
 * tagSet() and writeSet(), and writeStart() sets it going; play_loop() then counts down its delay,
 * types it and brings up the end marker. Hiding works on two levels: hide() and show() for the
 * whole window, showParts() for the pieces that wait for a row's delay.
 */
#include "game/scene/play/ConversationWindow.h"

#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/scene/play/Scenario.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/Tutility.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

constexpr int kAutoDelay = 24;  // frames, whatever the frame rate

void breakLineAt(std::string& text, std::string_view mark) {
  // Replaces just the first mark found, so the two calls in writeSet() make at most two breaks in
  // a row of text.
  if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), "\n");
}

/// A mode button's face says what a press would do.
void showMode(rt::Clip& button, bool running) { button.gotoAndStop(running ? "OFF" : "ON"); }

}  // namespace

RT_CLIP_CLASS(ConversationWindow);

ConversationWindow::ConversationWindow(const rt::Layout& layout)
    : Clip(layout),
      stageTag_(game().dataTable->getStageTag(game().saveDataManager->stageSelectNo())),
      nameFontSize_(namePlate_.field("txt_name").format().size) {
  closeWindow();
  marker_.stop();
  namePlate_.hide();
  onTap(clip("mc_dummyHitArea"), [this] {
    tapFlg = 1;
    stopModes();
  });
  makeButton(hayaokuriButton_, [this] {
    changeHayaokuriFlg();
    // Each button switches the other's mode off, so the two do not run together.
    if (autoFlg_) changeAutoFlg();
  });
  makeButton(autoButton_, [this] {
    changeAutoFlg();
    if (hayaokuriFlg_) changeHayaokuriFlg();
  });
  for (rt::Clip* part : {&frame_, &marker_, &namePlate_, &hayaokuriButton_, &autoButton_})
    holdToBottom(*part);
  holdToBottom(body_);
  changeWriteSpeed();
}

void ConversationWindow::play_loop() {
  setChildInputEnabled(true);
  stepAuto();
  if (isDelay()) {
    // With a delay of 3, two steps return here; the third reaches 0, shows the parts and goes
    // straight on to type.
    if (--textStartDelay_ > 0) return;
    showParts(true);
  }
  if (!isWriteStart()) return;

  textWriter_.writeLoop();
  marker_.setVisible(!isWriteStart());
  if (isWriteStart()) return marker_.stop();
  marker_.gotoAndPlay(1);
  // Reached on the step in which typing ends. Later steps return earlier, so the count is armed
  // once for the row.
  if (autoFlg_) autoDelayFlg_ = true;
}

void ConversationWindow::stepAuto() {
  // The count runs while armed, and its 24th step makes the tap, which the driver picks up in the
  // same frame.
  if (!autoDelayFlg_ || ++autoDelayCnt_ < kAutoDelay) return;
  tapFlg = 1;
  autoDelayCnt_ = 0;
  autoDelayFlg_ = false;
}

void ConversationWindow::closeWindow() {
  hide();
  marker_.hide();
}

void ConversationWindow::resetWriteConfig() {
  textWriter_.setDefaultFontSize();
  textWriter_.setWriteSpeed(writeSpeed_);
  textWriter_.clearColor();
  textWriter_.clearText();
}

void ConversationWindow::tagSet(std::string_view tag) {
  if (const auto size = valueAfter(tag, Tables::TAG_FONT_SIZE)) {
    if (rt::toInt(*size) > 0) textWriter_.setFontSize(rt::toInt(*size));
  } else if (const auto speed = valueAfter(tag, Tables::TAG_WRITE_SPEED)) {
    textWriter_.setWriteSpeed(rt::toInt(*speed));
  } else if (const auto word = valueAfter(tag, Tables::TAG_IMP_WORD)) {
    textWriter_.setColor(*word, Tables::IMP_COLOR);
  } else if (valueAfter(tag, Tables::TAG_SE)) {
    // The whole tag is kept and played by writeStart(), so the sound of a row that the stage holds
    // back waits with it.
    seDelayStr_ = tag;
  } else if (const auto delay = valueAfter(tag, Tables::TAG_DELAY)) {
    textStartDelay_ = rt::toInt(*delay);
  }
}

void ConversationWindow::writeSet(const std::string& name, std::string text) {
  Tutility::setFittedText(namePlate_.field("txt_name"), name, nameFontSize_);
  isNameDisp_ = name != kNoSpeaker;
  // A result of 0 leaves the plate on its present frame.
  if (const int colour = game().dataTable->getCharFukidashiNo(name, stageTag_))
    namePlate_.gotoAndStop(colour);

  breakLineAt(text, Tables::NEWLINE_CHARACTOR_HANKAKU);
  breakLineAt(text, Tables::NEWLINE_CHARACTOR_ZENKAKU);
  textWriter_.addText(text);
  marker_.hide();
  // The delay tag has to be applied before this call, or the parts would show at once.
  showParts(!isDelay());
}

void ConversationWindow::writeStart() {
  textWriter_.writeStart();
  show();
  if (!seDelayStr_.empty()) playSE(std::exchange(seDelayStr_, {}));
  // This tests the player's speed, not the row's tag: at 0, even a row with a speed tag of its own
  // appears whole.
  if (writeSpeed_ == 0) textAllWrite();
}

void ConversationWindow::showParts(bool shown) {
  frame_.setVisible(shown);
  body_.setVisible(shown);
  namePlate_.setVisible(shown && isNameDisp_);
  hayaokuriButton_.setVisible(shown && isHayaokuriDispFlg_);
  autoButton_.setVisible(shown && isAutoDispFlg_);
}

void ConversationWindow::changeWriteSpeed() { writeSpeed_ = game().dataTable->getWriteSpeed(); }

void ConversationWindow::changeHayaokuriFlg() {
  hayaokuriFlg_ = !hayaokuriFlg_;
  showMode(hayaokuriButton_, hayaokuriFlg_);
}

void ConversationWindow::changeAutoFlg() {
  // Switching on arms the count at once, since a row that is already typed would not arm it;
  // switching off drops a tap still being counted.
  autoFlg_ = autoDelayFlg_ = !autoFlg_;
  // A player who only reads is not idle.
  game().adManager->setHouchiOn(!autoFlg_);
  showMode(autoButton_, autoFlg_);
}

void ConversationWindow::stopModes() {
  // The change methods are toggles, so without these tests a mode that is off would be switched
  // on.
  if (hayaokuriFlg_) changeHayaokuriFlg();
  if (autoFlg_) changeAutoFlg();
}

void ConversationWindow::changeHayaokuriBtnVisible(bool show) {
  // Remembered because showParts() sets the button's visibility again for each row.
  isHayaokuriDispFlg_ = show;
  hayaokuriButton_.setVisible(show);
}

void ConversationWindow::changeAutoBtnVisible(bool show) {
  isAutoDispFlg_ = show;
  autoButton_.setVisible(show);
}

}  // namespace tovra
