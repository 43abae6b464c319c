/*
 * Steps a zoom view in one of two ways. In standby it acts on the taps latched since the last
 * step; otherwise it advances the box-opening effect and drops them. The effect runs from
 * hakoOpen() through a wait, the lid, an optional fragment and its fade to an end report, and
 * standby returns only with hakoRepair().
 */
#include "game/puzzle/KAKUDAI_BASE.h"

#include <utility>

#include "game/data/Pro.h"
#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/shell/Main.h"
#include "game/toolkit/Tutility.h"

namespace tovra {
namespace {
constexpr double kOpenSeconds = 1;
constexpr double kKakeraFadeStep = 0.05;
constexpr double kKakeraHoldSeconds = 1.5;
}  // namespace

RT_CLIP_CLASS(KAKUDAI_BASE);

void KAKUDAI_BASE::checkPrearrangedItems() {
  if (kakeraMC) {
    kakeraMC->gotoAndStop(1);
    kakeraMC->hide();
  }
  for (rt::Clip* button : inViewButtons_) {
    if (button) makeButton(*button, [this] { buttonFlg = BUTTON_KAKUDAI_CLOSE; });
  }
  kakudaiAllClose();
  itemSwipeHitAreas.setAllVisible(false);
  kakudaiHitAreas.each(
      [this](int no, rt::Clip& area) { onKeyedTap(area, no, [this, no] { kakudaiFlg = no; }); });
  // Things to take stay hidden until itemDisp() shows them.
  itemGetAreas.setAllVisible(false);
  itemGetAreas.each([this](int no, rt::Clip& area) { onKeyedTap(area, no, [this, no] { onItemGet(no); }); });
  raiseNotesOnTap(noteAreas, notifyParentAsideFlg);
}

void KAKUDAI_BASE::remove() { dispose(*this); }

bool KAKUDAI_BASE::play_loop() {
  const bool idle = step();
  // Checked after the step, so a lid that opens in this step is recorded at once.
  if (roomBoxBit && openMC && openMC->visible()) pro().openedHako.set(roomBoxBit);
  return idle;
}

bool KAKUDAI_BASE::step() {
  // The latches are emptied even during an effect, or a tap made then would act once it is over.
  const int button = std::exchange(buttonFlg, 0);
  const int view = std::exchange(kakudaiFlg, 0);
  const int item = std::exchange(itemGetFlg, 0);
  if (kakudaiStat != STAT_STANDBY) {
    stepEffect();
    return false;
  }
  if (view > 0) dispKakudai(view);
  if (item > 0) {
    itemGet(item);
    getItemHitAreaHide(item);
  }
  // Closing comes last, so it wins over a view opened in the same step.
  if (button == BUTTON_KAKUDAI_CLOSE) kakudaiAllClose();
  if (view > 0 || item > 0 || button == BUTTON_KAKUDAI_CLOSE) playSE("SE_BUTTON");
  return true;
}

void KAKUDAI_BASE::dispReset() {
  if (openMC && closeMC) showBox(hakoClearedFlag);
  tovra::setVisible(kakeraMC, false);
  // Uses up taps still latched; a view that this opens is closed again by the next line.
  play_loop();
  kakudaiAllClose();
}

void KAKUDAI_BASE::showBox(bool open) {
  tovra::setVisible(openMC, open);
  tovra::setVisible(closeMC, !open);
}

void KAKUDAI_BASE::hakoOpen() {
  // A shut box that can show its lock as it was set does so while it opens, lest it look unsolved.
  if (closeMC) {
    tovra::setVisible(closeMC->findClip("mc_lockSet"), true);
    tovra::setVisible(closeMC->findClip("mc_lockUnset"), false);
  }
  // The box still looks shut here: openBox() runs when this wait ends, and input stays off until
  // hakoRepair().
  waitFrames(STAT_OPEN, framesIn(kOpenSeconds));
  notifyParentClearEffectStartFlg = 1;
  Tutility::toEnabled(*this, false);
}

void KAKUDAI_BASE::hakoRepair() {
  kakudaiStat = STAT_STANDBY;
  // From now on dispReset() shows the box open.
  hakoClearedFlag = true;
  Tutility::toEnabled(*this, true);
}

void KAKUDAI_BASE::waitFrames(Stat stat, int frames) {
  kakudaiStat = stat;
  // The count is raised before it is compared, so a wait of 30 ends in the 30th step, and one of 0
  // or 1 in the next.
  animDelayCnt_ = 0;
  animDelayMax_ = frames;
}

void KAKUDAI_BASE::stepEffect() {
  switch (kakudaiStat) {
    case STAT_OPEN:
      if (++animDelayCnt_ >= animDelayMax_) openBox();
      break;
    case STAT_KAKERA:
      if (Tutility::fadeTo(*kakeraMC, 1, kKakeraFadeStep))
        waitFrames(STAT_KAKERA_DELAY, framesIn(kKakeraHoldSeconds));
      break;
    case STAT_KAKERA_DELAY:
      if (++animDelayCnt_ < animDelayMax_) break;
      // This wait can come twice, and alpha tells which: at 0 the fragment has yet to fade in,
      // above 0 it has been seen and the effect ends. A fragment that plays its own clip is not
      // set to 0, so it need not fade.
      if (!kakeraMC || kakeraMC->alpha() > 0) return endEffect();
      kakeraMC->show();
      kakudaiStat = STAT_KAKERA;
      break;
    case STAT_END:
      // Not standby: taps go on being dropped after the end has been reported.
      kakudaiStat = STAT_NON;
      break;
    default:
      break;
  }
}

void KAKUDAI_BASE::openBox() {
  // The flag silences one opening only, as reading it clears it.
  if (!std::exchange(notifyParentNonClearSEFlg, 0)) startOpenSe();
  showBox(true);
  if (openMC && openMC->hasLabel("LID_START")) openMC->gotoAndPlay("LID_START");
  // With no fragment, or with the not-clear flag set, the effect ends as soon as the lid is open.
  kakeraMC && !notifyParentNotClearFlg ? kakeraDispCheck() : endEffect();
}

void KAKUDAI_BASE::endEffect() {
  kakudaiStat = STAT_END;
  notifyParentClearEffectEndFlg = 1;
}

void KAKUDAI_BASE::kakeraDispCheck() {
  // Good for one showing: the flag is cleared even if the view has no fragment.
  const bool playsItsClip = std::exchange(pro().kakeraDispFlg, 0);
  if (kakeraMC) {
    kakeraMC->show();
    playsItsClip ? kakeraMC->gotoAndPlay(1) : kakeraMC->setAlpha(0);
  }
  // Reuses the length of the last wait, which after hakoOpen() is the opening's one second.
  waitFrames(STAT_KAKERA_DELAY, animDelayMax_);
  startLightningSe();
}

void KAKUDAI_BASE::startOpenSe() {
  playSE(game().dataTable->getStageHakoOpenSE(game().saveDataManager->stageSelectNo()));
}

bool KAKUDAI_BASE::isHitTestItem(int itemNo, const rt::DisplayObject& obj) {
  // An item already used is refused, so a second drop cannot use it again.
  if (!dropsAllowed_ || !droppedOn(itemSwipeHitAreas[itemNo], obj) || isItemUse(itemNo)) return false;
  itemUse(itemNo);
  return true;
}

void KAKUDAI_BASE::itemGet(int itemNo) {
  // An item already taken is not reported twice.
  if (!itemGetAreas[itemNo] || isItemTaken(itemNo)) return;
  itemHide(itemNo);
  itemGets_[itemNo] = true;
  notifyParentItemGetFlg = itemNo;
}

void KAKUDAI_BASE::itemDisp(int itemNo) {
  // Taken items stay hidden, however often a view asks for them.
  if (itemGetAreas[itemNo] && !isItemTaken(itemNo)) itemGetAreas.setVisible(itemNo, true);
}

void KAKUDAI_BASE::setAreasOpen(bool open) {
  // Drop areas count even while hidden, so hiding them would not stop drops; this flag does.
  dropsAllowed_ = open;
  kakudaiHitAreas.setAllVisible(open);
}

void KAKUDAI_BASE::hideHakoButtons() {
  for (rt::Clip* button : inViewButtons_) tovra::setVisible(button, false);
}

void KAKUDAI_BASE::kakudaiAllClose() {
  kakudaiClipsFalse();
  hideHakoButtons();
}

}  // namespace tovra
