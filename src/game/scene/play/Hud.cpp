/*
 * Shows the stage title, swaps the picture of the opening cover and runs the tab bar that carries
 * the note. A press on the bar is only latched; `play_loop` turns it into a report field, and the
 * game scene answers by calling `openCommon` or `closeCommon`. Those two start the slide, which
 * `play_loop` then advances. The open tab's number, 0 for none, decides whether a press slides the
 * bar or just switches tabs.
 */
#include "game/scene/play/Hud.h"

#include <array>
#include <utility>

#include "game/data/Pro.h"
#include "game/puzzle/Content.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/Tutility.h"
#include "runtime/display/Bitmap.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

constexpr double kFadePictureY = -150;
constexpr double kSlideEasing = 0.5;
constexpr int BUTTON_OFF = 1, BUTTON_ON = 2;  // the frames of a tab
// The order is fixed: position plus one is the tab's number in Button and NoteContent, so
// "button_hint" is 2.
constexpr std::array kTabNames = {"button_log", "button_hint", "button_anser", "button_memo"};
constexpr int kTabs = kTabNames.size();

}  // namespace

RT_CLIP_CLASS(Header);

Header::Header(const rt::Layout& layout) : Clip(layout) { Tutility::toEnabled(*this, false); }

void Header::changeStageData(int stageNo) {
  rt::TextField& title = clip("mc_title").field("txt_title");
  Tutility::setFittedText(title, game().dataTable->getStageTitle(stageNo), title.format().size);
}

RT_CLIP_CLASS(FadeMC);

void FadeMC::changeFadeBmp(std::string_view bmpTag, double bmpScale) {
  // Without this the old picture would stay underneath the new one.
  emptyClip(*this);
  addChild(std::make_shared<rt::Bitmap>(gameBmp(bmpTag, bmpScale))).setY(kFadePictureY);
}

RT_CLIP_CLASS(Footer);

Footer::Footer(const rt::Layout& layout) : Clip(layout) {
  for (int contentNo = 1; contentNo <= kTabs; ++contentNo) {
    const auto latch = [this, contentNo] { buttonFlg_ = static_cast<Button>(contentNo); };
    makeButton(tab(contentNo), latch, kButtonShrink, "SE_FOOTER_OPEN");
  }
  const auto latchClose = [this] { buttonFlg_ = Button::BUTTON_CLOSE; };
  makeButton(closeButton_, latchClose, kButtonShrink, "SE_FOOTER_CLOSE");
  closeButton_.hide();
}

void Footer::play_loop() {
  const Button pressed = std::exchange(buttonFlg_, Button::NONE);
  if (pressed == Button::BUTTON_CLOSE) {
    // A close pressed while the note still slides open is kept until it rests, and then closes it.
    if (isMoving()) {
      buttonFlg_ = Button::BUTTON_CLOSE;
    } else {
      notifyParentClose = 1;
    }
  } else if (pressed != Button::NONE) {
    // Unlike a close, a tab press is not kept during a slide; it is reported at once and
    // `openCommon` may refuse it.
    notifyParentContentNo = static_cast<int>(pressed);
  }
  slide_.play_loop();
}

bool Footer::openCommon(NoteContent contentNo) {
  if (static_cast<int>(contentNo) == openContentNo_ || isMoving()) return false;
  // Only the first tab slides the bar up. With one open already, the bar stays where it is.
  if (openContentNo_ == 0) {
    slide_.setMoveEasing(*this, x(), game().pro->dispCorrectionY - Tables::NOTE_MOVE_LENGTH, kSlideEasing);
    closeButton_.show();
  }
  selectTab(static_cast<int>(contentNo));
  return true;
}

bool Footer::closeCommon() {
  if (openContentNo_ == 0 || isMoving()) return false;
  // No tab has number 0, so this turns all four off and marks the bar as closed before it starts
  // down.
  selectTab(0);
  slide_.setMoveEasing(*this, x(), game().pro->dispCorrectionY, kSlideEasing);
  slide_.setEndCallBack([this] { notifyParentCloseEnd = 1; });
  closeButton_.hide();
  return true;
}

void Footer::changeGimicButtonVisible(bool visible) {
  for (const NoteContent content : {Tables::CONTENT_HINT, Tables::CONTENT_ANSER, Tables::CONTENT_MEMO}) {
    tab(static_cast<int>(content)).setVisible(visible && !isRevisit());
  }
}

// Accepts 1 to 4; `at` throws for anything else.
rt::Clip& Footer::tab(int contentNo) const { return clip(kTabNames.at(contentNo - 1)); }

void Footer::selectTab(int contentNo) {
  openContentNo_ = contentNo;
  for (int n = 1; n <= kTabs; ++n) tab(n).gotoAndStop(n == contentNo ? BUTTON_ON : BUTTON_OFF);
}

}  // namespace tovra
