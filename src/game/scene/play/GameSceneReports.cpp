// The game scene's children raise report fields. Here it reads them once a frame, writes 0 back and acts.
#include <utility>

#include "game/pop/AdFailurePop.h"
#include "game/pop/ItemPop.h"
#include "game/pop/KakeraGetPop.h"
#include "game/pop/KakudaiPop.h"
#include "game/pop/LinePop.h"
#include "game/pop/MenuHost.h"
#include "game/pop/MenuPop.h"
#include "game/pop/NotePop.h"
#include "game/pop/ResultPop.h"
#include "game/pop/SharePop.h"
#include "game/pop/SwitchPop.h"
#include "game/pop/TutorialPop.h"
#include "game/puzzle/STAGE_BASE.h"
#include "game/scene/play/ConversationWindow.h"
#include "game/scene/play/GameScene.h"
#include "game/scene/play/Hud.h"
#include "game/scene/play/ItemWakuManager.h"
#include "game/scene/play/Scenario.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/shell/SysUtil.h"

namespace tovra {
namespace {

// Reading and clearing in one step makes a report count once. It is used up even if the caller
// then declines to act on it.
int take(int& report) { return std::exchange(report, 0); }

}  // namespace

void GameScene::stepPuzzle(const std::vector<ItemDrag::Touch>& touches) {
  // While the tutorial's loop returns true, the stage does not step, its reports wait and the
  // touches of the frame are dropped.
  if (screen_.tutorialApplies() && screen_.tutorial.play_loop()) return;
  const auto talkIfAsked = [this](const char* prefix, int& report) {
    if (const int talkNo = take(report); talkNo > 0) gimicTalkPreparation(prefix, talkNo);
  };

  // Steps before its reports are read, so what the stage raises in this frame is answered in this
  // frame.
  stage().play_loop();
  // Nothing else may start in this frame: a talk would take the place of the clear talk for good.
  if (take(stage().notifyParentClearFlg)) return clearStage();
  if (const int view = take(stage().notifyParentKakudaiDisp)) pops_.openKakudai(view);
  talkIfAsked(TAG_SCENARIO_CLIENT1_TALK, stage().notifyParentClient1Talk);
  talkIfAsked(TAG_SCENARIO_CLIENT2_TALK, stage().notifyParentClient2Talk);
  talkIfAsked(TAG_SCENARIO_HOST_TALK, stage().notifyParentTalkFlg);
  if (const int item = take(stage().notifyParentItemGetFlg)) pops_.gainAndShowItem(item);
  if (const int item = take(stage().notifyParentItemUseFlg)) screen_.slots.useItemNo(item);
  talkIfAsked(TAG_SCENARIO_HOST_TALK, pops_.kakudaiPop.notifyParentTalkFlg);
  talkIfAsked(TAG_SCENARIO_HOST_TALK, pops_.itemPop.notifyParentTalkFlg);
  for (ViewPop* pop : {static_cast<ViewPop*>(&pops_.kakudaiPop), static_cast<ViewPop*>(&pops_.itemPop)}) {
    if (const int note = take(pop->notifyParentAsideFlg)) stage().asideFromAView(note);
  }
  // A talk that has just begun takes the finger.
  if (sceneStat_ == STAT_OPENING_BOX) drag_.follow(touches);
}

void GameScene::uiLoop() {
  Footer& footer = screen_.footer;
  NotePop& note = pops_.notePop;
  // Sampled before the step. In the frame where the bar arrives, `isMoving` may already be false
  // afterwards, and the note would miss the final position.
  const bool wasSliding = footer.isMoving();
  footer.play_loop();

  if (const int tab = take(footer.notifyParentContentNo)) {
    // `openCommon` refuses a tab that is already open or a bar that slides. The note is then left
    // alone, but the talk window's modes stop all the same.
    if (const auto content = static_cast<NoteContent>(tab); footer.openCommon(content)) {
      note.popOpen();
      note.changeContent(content);
    }
    screen_.window.stopModes();
  }
  if (take(footer.notifyParentClose) && footer.closeCommon()) note.popClose();
  // The note ends its closing when the bar has come to rest, not when the close was pressed.
  if (take(footer.notifyParentCloseEnd)) note.closeEnd();
  if (wasSliding) note.moveNotePosY(footer.y());
}

void GameScene::popLoop() {
  if (pops_.switchPop) pops_.switchPop->play_loop();
  pollNote();
  pollItem();
  pollKakudai();
  if (pops_.kakeraGetPop) {
    pops_.kakeraGetPop->play_loop();
    if (take(pops_.kakeraGetPop->notifyParentClose)) leaveFragmentScreen();
  }
  if (take(pro_.LAST_SCENARIO_FLG)) {
    scenario2Preparation();
    stage().scenario2Deployment();
  }
  if (pops_.resultPop) pops_.resultPop->play_loop();
  // A false result ends the step here, so nothing further is polled in this frame.
  if (!pollEndCard() || !pollEndingRoll()) return;
  pollAfterOffer();
  if (pops_.adFailurePop) pops_.adFailurePop->play_loop();
  // `pollMenu` must come first: when it reports that the scene has been left, the result popup's
  // dialogs are not opened.
  if (pollMenu() && pops_.resultPop) openDialogsFor(*pops_.resultPop);
}

void GameScene::pollNote() {
  NotePop& note = pops_.notePop;
  note.play_loop();
  if (take(note.notifyParentHintAdView)) {
    // Must come before `playVideo`. With no video ready, the callback runs inside that call and
    // enables the note again; in the opposite order the note would stay disabled.
    note.changeEnabled(false);
    playVideo("StageHint", &GameScene::adCallBackHint);
  }
  if (take(note.notifyParentAnsAdView)) {
    note.changeEnabled(false);
    playVideo("StageAnser", &GameScene::adCallBackAns);
  }
}

void GameScene::pollItem() {
  ItemPop& pop = pops_.itemPop;
  pop.play_loop();
  if (const int item = take(pop.notifyParentItemUseFlg)) screen_.slots.useItemNo(item);
  if (const int item = take(pop.notifyParentItemGetFlg)) pops_.gainAndShowItem(item);
  // Asked in every frame, mostly with 0, so `hasKakudai` has to reject 0 as well as a view that
  // the stage lacks.
  if (const int view = take(pop.notifyParentKakudaiFlg); screen_.hasKakudai(view)) {
    pops_.openKakudai(view);
    pops_.raiseKakudaiOverItem();
  }
}

void GameScene::pollKakudai() {
  KakudaiPop& pop = pops_.kakudaiPop;
  pop.play_loop();
  if (take(pop.notifyParentClearFlg)) clearTalkPreparation();
  if (const int item = take(pop.notifyParentItemGetFlg)) pops_.gainAndShowItem(item);
  // Tested without `take`, so the value stays up until `closePopFlag` is set. Until then `endTalk`
  // can read it, and closes the view after a talk if it is above 0.
  if (pop.closePopFlag && pop.notifyParentStopObj) {
    stage().kakudaiHitAreaHide(take(pop.notifyParentStopObj));
    stage().stopStageObj();
  }
  if (take(pop.notifyParentKakudaiClose)) pop.popClose(true);
  // While the flag is 1, `ItemDrag::follow` ignores touches. If both reports come in one frame,
  // the second line wins and touch is on.
  if (take(pop.notifyParentNonTouchFlg)) screen_.slots.noTouchFlg = 1;
  if (take(pop.notifyParentTouchFlg)) screen_.slots.noTouchFlg = 0;
}

// False once the player has left the scene.
bool GameScene::pollMenu() {
  MenuPop& menu = *pops_.menuPop;
  menu.play_loop();
  if (pops_.sharePop) pops_.sharePop->play_loop();
  if (pops_.linePop) pops_.linePop->play_loop();

  if (!followMenuLinks(menu)) return false;
  openDialogsFor(menu);
  if (take(menu.notifyParentChangeWriteSpeed)) screen_.window.changeWriteSpeed();
  return true;
}

// Serves both the menu and the result popup, which raise the same two fields through BasePop.
void GameScene::openDialogsFor(BasePop& pop) {
  if (take(pop.notifyParentOnShare)) {
    SharePop& share = pops_.createSharePop();
    pops_.list(share);
    share.popOpen();
    share.reloadShareContents(stageNo());
  }
  if (take(pop.notifyParentOnLine)) {
    LinePop& line = pops_.createLinePop();
    pops_.list(line);
    line.popOpen();
  }
}

// No video to play is a video that failed.
void GameScene::playVideo(const std::string& placement, void (GameScene::*callback)(VideoAdResult)) {
  AdManager& ads = *game().adManager;
  // The callback runs before this function returns, so callers must have finished their
  // preparations.
  if (!ads.isReadyRewardedAd()) return (this->*callback)(VideoAdResult::FAILED);
  // The result can arrive long after the request. The watch and the test for a parent drop it if
  // the scene has been destroyed or taken off the display by then.
  ads.playRewardedAd(placement, [scene = rt::Watch<GameScene>(this), callback](VideoAdResult result) {
    if (scene && scene->parent()) (*scene.*callback)(result);
  });
}

// Tells the player if the video has earned nothing.
bool GameScene::rewarded(VideoAdResult result) {
  if (result != VideoAdResult::FINISHED) pops_.createAdFailurePop().popOpenFailure();
  return result == VideoAdResult::FINISHED;
}

void GameScene::adCallBackHint(VideoAdResult result) {
  NotePop& note = pops_.notePop;
  note.changeEnabled(true);
  note.hintButtonAlive();
  // Taken before the result is checked, so a failed video leaves no hint number behind for the
  // next one.
  const int hintNo = take(note.notifuyParentHitTabClick);
  if (rewarded(result)) note.releaseHint(hintNo);
}

void GameScene::adCallBackAns(VideoAdResult result) {
  NotePop& note = pops_.notePop;
  note.changeEnabled(true);
  note.AnsButtonAlive();
  if (rewarded(result)) note.releaseAnswer();
}

}  // namespace tovra
