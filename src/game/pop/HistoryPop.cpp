/*
 * Taps are latched as numbers, and `play_loop` passes at most one a call to `act`, which turns the
 * page, selects a cell, opens the menu, closes or starts a replay. A cell number names a stage
 * only together with `nowPage`, and the start panel's buttons work on `nowStageNo`, which `select`
 * sets. All replays end in `replay`, which changes the scene, so their flags are set before it.
 * The after-story asks for a rewarded ad first, unless it has been viewed already.
 */
#include "game/pop/HistoryPop.h"

#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/pop/AdFailurePop.h"
#include "game/pop/StageSelect.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/Tutility.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

constexpr int kTitleSize = 30;

/// The dot of one page.
class HistoryFooter : public rt::Clip {
 public:
  using Clip::Clip;
  void onPage() { clip("mc_on").show(); }
  void offPage() { clip("mc_on").hide(); }
};
RT_CLIP_CLASS(HistoryFooter);

// Pages and cells both count from 1: page 3, cell 2 is stage (3 - 1) * 4 + 2 = 10.
int stageOn(int page, int cellNo) { return (page - 1) * HistoryPop::PAGE_STAGE_MAX + cellNo; }

// The inverse of `stageOn`: stages 5 to 8 all give page 2. Without the - 1, stage 8 would fall on
// page 3.
int pageOfLastStage() { return (game().saveDataManager->lastStageNo() - 1) / HistoryPop::PAGE_STAGE_MAX + 1; }

void prefetchPage(int page) {
  for (int n = 1; n <= HistoryPop::PAGE_STAGE_MAX; ++n) StageSelect::prefetch(stageOn(page, n));
}

// Null if the tab has no such cell, so callers test the result.
StageSelect* findCell(const rt::Clip& tab, int cellNo) {
  return tab.find<StageSelect>("mc_waku" + std::to_string(cellNo));
}

}  // namespace

RT_CLIP_CLASS(HistoryPop);

HistoryPop::HistoryPop(const rt::Layout& layout) : BasePop(layout) {
  bindButtons();
  if (!menu.create(*this)) return;
  showFragments();
  prefetchPage(pageOfLastStage());
  // `sliding` takes any other label for a slide under way, so the clip has to be parked here.
  slide.gotoAndStop("DEFAULT");
  // These stay hidden until `select` finds that the chosen stage allows them.
  for (const char* name : {"mc_start", "mc_nazotoki", "mc_kakera", "mc_afterMark"}) panel.clip(name).hide();
}

void HistoryPop::bindButtons() {
  if (rt::Clip* close = findClip("mc_closeButton")) addCloseButton(*close);
  addButton(clip("mc_menuButton"), BUTTON_MENU);
  // Cell numbers share `buttonFlg` with the other buttons, which start at 5, so a page cannot hold
  // more than four cells without renumbering. Only the centre tab's cells are bound; the side tabs
  // are just seen sliding.
  for (int n = 1; n <= PAGE_STAGE_MAX; ++n) {
    const auto latch = [this, n] { buttonFlg = n; };
    if (StageSelect* cell = findCell(slide.clip("mc_center"), n)) makeButton(*cell, latch, kNoShrink);
  }
  addButton(footer.clip("mc_leftButton"), BUTTON_LEFT);
  addButton(footer.clip("mc_rightButton"), BUTTON_RIGHT);
  addButton(panel.clip("mc_start"), BUTTON_START_HAJIME);
  addButton(panel.clip("mc_nazotoki"), BUTTON_START_NAZOTOKI);
  addButton(panel.clip("mc_kakera"), BUTTON_START_KAKERA);
}

void HistoryPop::showFragments() {
  for (int n = 1; n <= Pro::SUBSTAGE_NUM; ++n) {
    // The table counts from 0, the fragment clips from 1.
    const StageStep step = main.saveDataManager->getStageStat(Pro::KAKERA_STAGES[n - 1]);
    clip("mc_kakeraList").clip("mc_kakera" + std::to_string(n)).setVisible(isCleared(step));
  }
}

void HistoryPop::popOpen() {
  openCommon();
  dismissRectangleAd();
  nowPage = pageOfLastStage();
  fill("mc_center", nowPage);
  setDots();
}

void HistoryPop::popClose() {
  closeCommon();
  _stat = 0;
}

void HistoryPop::play_loop() {
  int button = takeButton();
  if (adFailurePop) adFailurePop->play_loop();
  // The side tab has arrived. The centre tab takes over its page as the slide jumps back to rest,
  // and the page's first cell is selected in place of any tap latched in this frame.
  if (slide.currentLabel() == "ANIM_END_L" || slide.currentLabel() == "ANIM_END_R") {
    slide.gotoAndStop("DEFAULT");
    fill("mc_center", nowPage);
    button = BUTTON_STAGE1;
  }
  menu.play_loop();
  if (button) act(button);
}

void HistoryPop::act(int button) {
  switch (button) {
    case BUTTON_START_HAJIME:
      if (nowStageNo == Tables::TUTORIAL_STAGE_NO) main.pro->isOpeningStart = 1;
      return replay();
    case BUTTON_START_NAZOTOKI:
      main.pro->storySkipFlg = 1;
      return replay();
    case BUTTON_START_KAKERA:
      return askForAfterStory();
    case BUTTON_LEFT:
      return turnPage(-1);
    case BUTTON_RIGHT:
      return turnPage(+1);
    case BUTTON_MENU:
      return menu.open();
    case BUTTON_CLOSE:
      notifyParentAdActivate = 1;
      return popClose();
    // What is left are the cell numbers 1 to 4.
    default:
      return select(button);
  }
}

void HistoryPop::fill(std::string_view tab, int page) {
  for (int n = 1; n <= PAGE_STAGE_MAX; ++n) {
    if (StageSelect* cell = findCell(slide.clip(tab), n)) cell->Init(stageOn(page, n));
  }
  // Either neighbour may be the next page to slide in.
  prefetchPage(page - 1);
  prefetchPage(page + 1);
}

void HistoryPop::setDots() {
  for (int page = PAGE_MIN; page <= PAGE_MAX; ++page) {
    auto& dot = footer.child<HistoryFooter>("mc_page" + std::to_string(page));
    page == nowPage ? dot.onPage() : dot.offPage();
  }
}

// The centre tab slides out with the page that is left, and a side tab slides in with the next.
void HistoryPop::turnPage(int direction) {
  const int next = nowPage + direction;
  if (next < PAGE_MIN || next > PAGE_MAX) return;
  // A turn during a slide: the centre still holds the page before. Going from 3 to 4 and on to 5,
  // it must show 4 before it slides out, so this comes before `nowPage` changes.
  if (sliding()) fill("mc_center", nowPage);
  nowPage = next;
  // The label names the opposite side: a turn to the next page fills the right tab and plays
  // LEFT_START.
  fill(direction > 0 ? "mc_right" : "mc_left", nowPage);
  slide.gotoAndPlay(direction > 0 ? "LEFT_START" : "RIGHT_START");
  setDots();
}

void HistoryPop::select(int cellNo) {
  // While the last page slides in, the cells of the page before it still take taps.
  if (stageOn(nowPage, cellNo) > Pro::STAGE_MAX) return;
  nowStageNo = stageOn(nowPage, cellNo);
  const StageStep step = main.saveDataManager->getStageStat(nowStageNo);
  // The steps are compared by order, so a new one has to be put in its proper place in the
  // enumeration.
  const bool started = step >= Tables::STEP_PLAYING;

  const std::string title =
      step < Tables::STEP_TAIKI ? "??????????" : main.dataTable->getStageTitle(nowStageNo);
  Tutility::setFittedText(panel.field("mc_stageName"), title, kTitleSize);
  rt::TextField& prompt = panel.field("mc_selectStr");
  prompt.setText(step == Tables::STEP_MIKAIHO ? "まだ解放されていません" : "まだクリアしていません");
  prompt.setVisible(!started);
  panel.clip("mc_start").setVisible(started);
  panel.clip("mc_nazotoki").setVisible(started && nowStageNo <= Pro::STAGE_LAST);

  // Only STEP_CLEAR itself counts here, and the stage must have a third scenario.
  const bool afterStory = step == Tables::STEP_CLEAR && main.dataTable->isScenario3Check(nowStageNo);
  for (const char* name : {"mc_kakera", "mc_afterMark", "mc_tovraStr"})
    panel.clip(name).setVisible(afterStory);
  panel.clip("mc_afterMark").clip("checkMark").setVisible(main.saveDataManager->getAfterViewed(nowStageNo));

  for (int n = 1; n <= PAGE_STAGE_MAX; ++n) {
    if (StageSelect* cell = findCell(slide.clip("mc_center"), n))
      n == cellNo ? cell->selectMC() : cell->resetSelect();
  }
}

void HistoryPop::replay() {
  main.saveDataManager->setStageSelectNo(nowStageNo);
  main.pro->isHistoryBack = 1;
  main.sceneController->toScene(SceneClass::GameScene);
}

// An ad that is not ready takes the same path as one that failed.
void HistoryPop::askForAfterStory() {
  if (main.saveDataManager->getAfterViewed(nowStageNo)) return replayAfterStory();
  if (!main.adManager->isReadyRewardedAd()) return adCallBackAfter(VideoAdResult::FAILED);
  // The ad may outlast the pop-up. The watch is then empty, and the result is dropped without a
  // replay.
  main.adManager->playRewardedAd("AfterStory", [self = rt::Watch<HistoryPop>(this)](VideoAdResult result) {
    if (self) self->adCallBackAfter(result);
  });
}

void HistoryPop::adCallBackAfter(VideoAdResult result) {
  if (result == VideoAdResult::FINISHED) {
    stopSE("SE_BUTTON");
    // Stored before the scene changes, so that the next request for this story skips the ad.
    main.saveDataManager->setAfterViewed(nowStageNo);
    return replayAfterStory();
  }
  // Made at the first failure, then kept and merely opened again.
  if (!adFailurePop) {
    adFailurePop = rt::make<AdFailurePop>("AdFailurePop");
    addChild(adFailurePop);
  }
  adFailurePop->popOpenFailure();
}

void HistoryPop::replayAfterStory() {
  main.pro->afterClearFlg = 1;
  main.pro->gimicSkipFlg = 1;
  replay();
}

void HistoryPop::remove() {
  menu.remove();
  if (adFailurePop) adFailurePop->remove();
  BasePop::remove();
}

}  // namespace tovra
