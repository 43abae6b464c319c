/*
 * Runs the result screen as a state machine that `play_loop` steps. Opening hides the parts,
 * `openEnd` starts the first pause, and each state then sets its successor: header, title, ad,
 * buttons. `pauseBefore` stores the state to go to and `stepPause` counts up to it. In ANIM_END
 * the screen serves its log and its own buttons.
 */
#include "game/pop/ResultPop.h"

#include <utility>

#include "game/data/Pro.h"
#include "game/pop/ResultLogPop.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/toolkit/Tutility.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

constexpr int kOpenEndFrame = 64;
constexpr int kCloseEndFrame = 71;
/// The height from which the header drops.
constexpr int MOVE_LENGTH = 200;
constexpr double kHeaderFadeStep = 0.05;
constexpr double kTitleFadeStep = 0.1;

}  // namespace

RT_CLIP_CLASS(ResultPop);

ResultPop::ResultPop(const rt::Layout& layout)
    : BasePop(layout), resultLog(child<ResultLogPop>("pop_resultLog")) {
  setAnimationEnds(kOpenEndFrame, kCloseEndFrame);
  addButton(clip("button_log"), BUTTON_LOG);
  addButton(clip("button_stageSelect"), BUTTON_STAGE_SELECT);
  // Shares its code with the stage-select button, as both lead to SelectScene and only one of them
  // is shown at a time.
  addButton(clip("button_history"), BUTTON_STAGE_SELECT);
  addButton(clip("mc_share"), &BasePop::onShare);
  addButton(clip("mc_line"), &BasePop::onLine);
  addButton(clip("mc_app"), &BasePop::onApp);
  silence(clip("button_stageSelect"));
}

void ResultPop::remove() {
  headerMove.remove();
  resultLog.remove();
  BasePop::remove();
}

void ResultPop::pushPassedLog(const std::string& logTxt) { resultLog.pushPassedLog(logTxt); }

void ResultPop::resultPopOpen(int stageNo, ResultTiming) {
  // When `openCommon` returns false, nothing below is reset and the parts stay as they are.
  if (!openCommon()) return;
  header.hide();
  adWaku.hide();
  titleMC.hide();
  setButtonsVisible(false);
  titleMC.field("txt_title").setText(main.dataTable->getStageTitle(stageNo));
  main.adManager->closeFooter();
}

void ResultPop::openEnd() {
  BasePop::openEnd();
  pauseBefore(AnimStat::ANIM_HEADER_MOVE);
}

void ResultPop::play_loop() {
  // Read in every state but acted on only in ANIM_END, so a button code that arrives during the
  // reveal has no effect.
  const int button = takeButton();
  switch (animStat) {
    case AnimStat::ANIM_DELAY:
      return stepPause();
    case AnimStat::ANIM_HEADER_MOVE:
      return stepHeader();
    case AnimStat::ANIM_AD_DISP:
      adWaku.show();
      showAd();
      return pauseBefore(AnimStat::ANIM_BUTTON_DISP);
    case AnimStat::ANIM_BUTTON_DISP:
      setButtonsVisible(true);
      // The rest is counted in ANIM_END, from the next call on, so this state lasts a single call.
      buttonRest.start({&clip("button_log"), &clip("mc_share"), &clip("mc_line"), &clip("mc_app"),
                        &clip("button_history"), &clip("button_stageSelect")});
      animStat = AnimStat::ANIM_END;
      return;
    case AnimStat::ANIM_END:
      buttonRest.step();
      resultLog.play_loop();
      // The log dismisses the ad when it opens and raises this flag when it closes. Taking and
      // clearing the flag in one go brings the ad back once per closing.
      if (std::exchange(resultLog.notifyParentAdActivate, 0)) showAd();
      return act(button);
  }
}

void ResultPop::pauseBefore(AnimStat next) {
  animStat = AnimStat::ANIM_DELAY;
  afterPause = next;
  animDelayCnt = 0;
}

void ResultPop::stepPause() {
  // This matters in the pause after the header's drop, when the title has just been shown at alpha
  // 0. In the first pause the title is still hidden.
  Tutility::fadeTo(titleMC, 1, kTitleFadeStep);
  // With `main.fps` at 24, calls 1 to 23 return here and the 24th moves on.
  if (++animDelayCnt < main.fps) return;
  animStat = afterPause;
  if (animStat != AnimStat::ANIM_HEADER_MOVE) return;
  header.show();
  header.setAlpha(0);
  // `headerY` was read when the pop-up was built, so it stays the resting place while the header
  // moves. A header that rests at 50 starts from -150.
  header.setY(headerY - MOVE_LENGTH);
  headerMove.setMoveGravity(header, header.x(), headerY);
}

void ResultPop::stepHeader() {
  headerMove.play_loop();
  Tutility::fadeTo(header, 1, kHeaderFadeStep);
  if (headerMove.isMove()) return;
  titleMC.show();
  titleMC.setAlpha(0);
  pauseBefore(AnimStat::ANIM_AD_DISP);
}

void ResultPop::setButtonsVisible(bool visible) {
  for (const char* name : {"button_log", "mc_share", "mc_line", "mc_app"}) clip(name).setVisible(visible);
  // Both are hidden when `visible` is false; otherwise `isHistoryBack` picks exactly one.
  clip("button_history").setVisible(visible && main.pro->isHistoryBack);
  clip("button_stageSelect").setVisible(visible && !main.pro->isHistoryBack);
}

void ResultPop::showAd() { main.adManager->showRectan(clip("mc_adDummy")); }

void ResultPop::act(int button) {
  switch (button) {
    case BUTTON_LOG:
      resultLog.popOpen();
      break;
    case BUTTON_STAGE_SELECT:
      // The map reopens the history list by itself.
      leaveTo(SceneClass::SelectScene);
      break;
    case BUTTON_SHARE:
      notifyParentOnShare = 1;
      break;
    case BUTTON_LINE:
      notifyParentOnLine = 1;
      break;
    case BUTTON_APP:
      main.adManager->_start_jishaWall();
      break;
  }
}

}  // namespace tovra
