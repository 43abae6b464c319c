/*
 * Presents the ending just reached as a card, then reveals title, number badge, cat and buttons
 * one after another. openEnd starts the reveal once the open animation is over, and play_loop
 * advances it by at most one stage per call, each stage waiting for a label in the clip that the
 * previous one started. A tap on the screen ends the reveal and reports a return to the title.
 */
#include "game/pop/EndCardPop.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

constexpr int kOpenEndFrame = 96;
constexpr int kCloseEndFrame = 103;
/// Ending n is stage 49 + n.
constexpr int kStageBeforeEndings = Pro::STAGE_MAX - EndCardPop::NUMBER_NUM;
// Indexed by ending number less one, so the order must follow the ending stages.
constexpr std::array kCardTags = {"NEKO", "BAD", "NORMAL", "TRUE"};

}  // namespace

RT_CLIP_CLASS(EndCard);
RT_CLIP_CLASS(EndCardPop);

void EndCard::startInit(const std::string& tag) {
  // The card is built at the first call only; later calls, even with another tag, change nothing.
  if (std::exchange(started, true)) return;
  emptyClip(*this);
  addCentredBmp(*this, "BMP_END_" + tag);
}

EndCardPop::EndCardPop(const rt::Layout& layout)
    : BasePop(layout),
      nowEndNo(std::clamp(main.saveDataManager->stageSelectNo() - kStageBeforeEndings, 1, NUMBER_NUM)) {
  setAnimationEnds(kOpenEndFrame, kCloseEndFrame);
  dialogMC = &clip("mc_dialog");
  haikeiMC = &clip("mc_haikei");
  // Stays off until the last step of the reveal, so a tap on the background cannot cut it short.
  haikeiMC->setInputEnabled(false);
  card.child<EndCard>("mc_endCard").startInit(kCardTags[nowEndNo - 1]);
  for (rt::Clip* part : {dialogMC, &titlePlate, &neko}) part->gotoAndStop(1);
  for (int endNo = 1; endNo <= NUMBER_NUM; ++endNo) {
    // Badges rest on their finished frame, invisible, so one for an ending seen earlier needs only
    // its alpha raised.
    badge(endNo).gotoAndStop("ANIM_END");
    badge(endNo).setAlpha(0);
  }

  // By key, because a tap on the review button reaches the card too.
  for (rt::Clip* area : {haikeiMC, &card, &caption, &reviewButton}) {
    main.myClickManager->setKey(*area, area == &reviewButton ? BUTTON_REVIEW : TAP_SCREEN);
    onTap(*area, [this](const rt::PointerEvent& event) { buttonFlg = keyOf(event); });
  }
}

rt::Clip& EndCardPop::badge(int endNo) const { return card.clip("mc_number" + std::to_string(endNo)); }

void EndCardPop::endCardPopOpen(int stageNo, ResultTiming) {
  // A call while the card is already up must not hide the parts that have been revealed.
  if (!openCommon()) return;
  reviewButton.hide();
  neko.hide();
  caption.hide();

  bool allSeen = true;
  for (int endNo = 1; endNo <= NUMBER_NUM; ++endNo) {
    const bool seen =
        main.saveDataManager->getStageStat(kStageBeforeEndings + endNo) == StageStep::STEP_CLEAR;
    // The current ending's badge is left out here because stepReveal brings it in with its
    // animation.
    if (seen && endNo != nowEndNo) badge(endNo).setAlpha(1);
    allSeen = allSeen && seen;
  }
  // stageNo selects only the title; the picture and the badge follow nowEndNo, fixed at
  // construction.
  titlePlate.field("txt_title").setText(main.dataTable->getStageTitle(stageNo));
  neko.clip("mc_nekoTxt").field("txt_neko").setText(allSeen ? NEKO_TRUE : NEKO_NORMAL);
  main.adManager->closeFooter();
}

void EndCardPop::openEnd() {
  // The base call stops the timeline and gives the dialog its input back before the reveal begins.
  BasePop::openEnd();
  animStat = AnimStat::ANIM_DIALOG_DISP;
  dialogMC->gotoAndPlay(1);
}

void EndCardPop::play_loop() {
  const int button = takeButton();
  if (button == TAP_SCREEN) {
    notifyParentOnTitle = 1;
    // Set before stepReveal runs below, so the reveal halts in this same call.
    animStat = AnimStat::ANIM_END;
    main.adManager->showFooter();
  }
  if (button == BUTTON_REVIEW) notifyParentOnReview = 1;
  stepReveal();
}

void EndCardPop::stepReveal() {
  switch (animStat) {
    using enum AnimStat;
    case ANIM_DIALOG_DISP:
      if (!dialogMC->reached("DISP_END")) break;
      animStat = ANIM_TITLE_DISP;
      titlePlate.gotoAndPlay(1);
      break;
    case ANIM_TITLE_DISP:
      if (titlePlate.currentLabel() == "DISP_START") playSE("SE_KAKERA_GET");
      if (!titlePlate.reached("DISP_END")) break;
      animStat = ANIM_NUMBER_DISP;
      badge(nowEndNo).setAlpha(1);
      badge(nowEndNo).gotoAndPlay("ANIM_START");
      break;
    case ANIM_NUMBER_DISP:
      if (!badge(nowEndNo).reached("ANIM_END")) break;
      animStat = ANIM_NEKO_DISP;
      neko.gotoAndPlay(1);
      neko.show();
      break;
    case ANIM_NEKO_DISP:
      if (neko.reached("DISP_END")) animStat = ANIM_BUTTON_DISP;
      break;
    // Has no clip to wait for, so the background, review button and caption come on in the call
    // after the cat has finished.
    case ANIM_BUTTON_DISP:
      animStat = ANIM_END;
      haikeiMC->setInputEnabled(true);
      reviewButton.show();
      caption.show();
      break;
    case ANIM_END:
      break;
  }
}

}  // namespace tovra
