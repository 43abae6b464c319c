/*
 * Runs the ending roll as a chain of states that `play_loop` advances by one small step a call.
 * The steps up to the closing picture each hand over to STAT_DELAY, and `endPause` then picks the
 * next one by number; the tap prompt goes straight to waiting for the tap. A tap only raises
 * `notifyParentEnd`: the fade-out starts when `closeCommon` is called.
 */
#include "game/pop/EndingPop.h"

#include <algorithm>

#include "game/data/SaveDataManager.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/toolkit/Tutility.h"

namespace tovra {
namespace {

constexpr double kQuickFade = 0.05;
constexpr double kSlowFade = 0.02;
constexpr double kClosingFade = 0.021;
constexpr double kScrollStep = 4;
constexpr double kLogoRestY = 560;

// Alpha 0 has to go with `show`, or the clip would appear at once instead of being faded in.
void showTransparent(rt::Clip& clip) {
  clip.show();
  clip.setAlpha(0);
}

}  // namespace

RT_CLIP_CLASS(EndingPop);

EndingPop::EndingPop(const rt::Layout& layout) : BasePop(layout) {
  haikeiMC = &clip("mc_haikei");
  addTap(*this, BUTTON_DISPLAY);
  const int stageNo = main.saveDataManager->stageSelectNo();
  if (stageNo != Pro::STAGE_ED_NORMAL && stageNo != Pro::STAGE_ED_TRUE) return;
  emptyClip(closingPicture);
  addCentredBmp(closingPicture, stageNo == Pro::STAGE_ED_TRUE ? "BMP_ENDROLL_TRUE" : "BMP_ENDROLL_NORMAL");
}

void EndingPop::popOpen() {
  openDisp();
  for (rt::Clip* part : {&endRoll, &logo, &closingPicture, &tapPrompt}) part->hide();
  showTransparent(*haikeiMC);
  // The scroll moves both clips for good, so each opening puts them back where the layout had
  // them.
  endRoll.setY(endRollPosY);
  logo.setY(logoPosY);
  changeAnimStat(AnimStat::STAT_HAIKEI_FADE);
  allowInterstitials(false);
  main.adManager->closeFooter();
}

void EndingPop::closeCommon() {
  haikeiMC->gotoAndPlay("CLOSE_START");
  closePopFlag = 1;
  // The ads come back as the closing starts, while the roll is still fading.
  main.adManager->showFooter();
  allowInterstitials(true);
  changeAnimStat(AnimStat::STAT_CLOSING);
}

void EndingPop::changeAnimStat(AnimStat animStat) {
  // `endPause` finds its way by this state, so a pause has to be entered through here.
  popAnimOldStat = popAnimStat;
  popAnimStat = animStat;
  popAnimDelayCnt = 0;
}

void EndingPop::play_loop() {
  // Taken on each call, whatever the state, so a tap made before the prompt is fully shown does
  // not count later.
  const int button = takeButton();
  switch (popAnimStat) {
    using enum AnimStat;
    case STAT_NONE:
      break;
    case STAT_HAIKEI_FADE:
      if (Tutility::fadeTo(*haikeiMC, 1, kQuickFade)) changeAnimStat(STAT_DELAY);
      break;
    // Passes straight on to a second pause, so about two seconds lie between the backdrop and the
    // credits.
    case STAT_PHOTO_ANIM:
      changeAnimStat(STAT_DELAY);
      break;
    case STAT_ENDROLL_MOVE:
      stepScroll();
      break;
    case STAT_ENDROLL_HIDE:
      stepFadeOut();
      break;
    case STAT_CLOSE_DISP:
      if (Tutility::fadeTo(closingPicture, 1, kSlowFade)) changeAnimStat(STAT_DELAY);
      break;
    case STAT_TAP_DISP:
      if (Tutility::fadeTo(tapPrompt, 1, kSlowFade)) changeAnimStat(STAT_TAP_DELAY);
      break;
    case STAT_TAP_DELAY:
      if (button == BUTTON_DISPLAY) notifyParentEnd = 1;
      break;
    case STAT_CLOSING:
      stepClosing();
      break;
    case STAT_DELAY:
      if (++popAnimDelayCnt >= main.fps) endPause();
      break;
  }
}

/// The steps before a pause are numbered in the order in which they run.
void EndingPop::endPause() {
  // After the scroll, for example, the old state is 3, so 3 + 1 gives STAT_ENDROLL_HIDE. A new
  // step has to keep this numbering.
  changeAnimStat(static_cast<AnimStat>(static_cast<int>(popAnimOldStat) + 1));
  if (popAnimStat == AnimStat::STAT_ENDROLL_MOVE) {
    endRoll.show();
    logo.show();
  }
  if (popAnimStat == AnimStat::STAT_CLOSE_DISP) showTransparent(closingPicture);
  if (popAnimStat == AnimStat::STAT_TAP_DISP) showTransparent(tapPrompt);
}

void EndingPop::stepScroll() {
  endRoll.setY(endRoll.y() - kScrollStep);
  // The logo keeps its distance below the roll, and `min` stops it from ever moving down.
  logo.setY(std::min(logo.y(), endRoll.y() + logoDistance));
  if (logo.y() >= kLogoRestY) return;
  // A step can overshoot: from 560 the logo goes to 556 and is set back to 560.
  logo.setY(kLogoRestY);
  changeAnimStat(AnimStat::STAT_DELAY);
}

void EndingPop::stepFadeOut() {
  Tutility::fadeTo(endRoll, 0, kQuickFade);
  if (!Tutility::fadeTo(logo, 0, kQuickFade)) return;
  // Opaque again while hidden, because `endPause` only calls `show` on these two.
  for (rt::Clip* part : {&endRoll, &logo}) {
    part->hide();
    part->setAlpha(1);
  }
  changeAnimStat(AnimStat::STAT_DELAY);
}

void EndingPop::stepClosing() {
  Tutility::fadeTo(*this, 0, kClosingFade);
  // The backdrop's timeline decides when closing is over, not the fade.
  if (!haikeiMC->reached("CLOSE_END")) return;
  hide();
  Tutility::toEnabled(*this, false);
  haikeiMC->gotoAndStop(1);
  changeAnimStat(AnimStat::STAT_NONE);
}

}  // namespace tovra
