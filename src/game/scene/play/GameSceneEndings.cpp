// Where the game scene leaves its main road: the after-story, the two route choices and the four endings.
#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/pop/AfterVideoPop.h"
#include "game/pop/EndCardPop.h"
#include "game/pop/EndingPop.h"
#include "game/pop/NotePop.h"
#include "game/pop/SwitchPop.h"
#include "game/puzzle/STAGE_BASE.h"
#include "game/scene/play/AfterMC.h"
#include "game/scene/play/GameScene.h"
#include "game/scene/play/Hud.h"
#include "game/services/ads/AdTypes.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "game/shell/Shortcuts.h"
#include "game/shell/SysUtil.h"

namespace tovra {

// The clear is recorded first, so that it stands whatever becomes of the video.
void GameScene::offerAfterStory() {
  // The music faded out here is started again by whichever way the offer ends: the stage's own if
  // it is declined, the after-story's if the video is rewarded.
  AfterVideoPop& offer = pops_.createAfterVideoPop();
  progress_.changedStageStatClear(stageNo());
  offer.popOpen();
  pro_.stopFadeBGM();
}

void GameScene::pollAfterOffer() {
  if (!pops_.afterVideoPop) return;
  AfterVideoPop& offer = *pops_.afterVideoPop;
  offer.play_loop();
  // Each notice is cleared as it is read, so it is acted on once although the offer is polled
  // again.
  if (std::exchange(offer.notifyParentNotInterested, 0)) {
    openResult(Tables::RESULT_TIMING_SCENARIO);
    stage().startFadeStageBGM(stageNo());
  }
  if (std::exchange(offer.notifyParentAfterView, 0)) playVideo("AfterStory", &GameScene::adCallBackAfter);
}

void GameScene::adCallBackAfter(VideoAdResult result) {
  AfterVideoPop& offer = *pops_.afterVideoPop;
  // The buttons stay live after any result but FINISHED, so the player can try again or decline.
  offer.changeButtonEnabled(result != VideoAdResult::FINISHED);
  if (!rewarded(result)) return;

  // Set before the close, whose end it waits for. It raises afterStartFlag_, and play_loop() then
  // starts the talk once the dark is up as well.
  offer.setCallBackFunction([this] { scenario3KeySet(); });
  offer.closeCommon();
  stopSE("SE_BUTTON");
  progress_.setAfterViewed(stageNo());
  layOutAfterStory();
  screen_.showPuzzleControls(false);
  screen_.header.hide();
  pro_.afterClearFlg = 1;
  stage().startFadeAfterBGM(stageNo());
}

// Shared by the video's reward and by a replay that enters at the after-story. It lays out the
// scene but does not start the talk.
void GameScene::layOutAfterStory() {
  pops_.notePop.startAfter();
  screen_.after.afterBackGroundDisp();
  stage().scenario3Deployment();
}

void GameScene::endAfterStory() {
  onTap(screen_.after, [this] { tapEndCheck(); });
  screen_.after.startTapEnd();
  changeSceneStat(STAT_SCENARIO_3_TAP_DERAY);
}

void GameScene::tapEndCheck() {
  // The tap handler stays in place, so the state is tested: a second tap, after the first has
  // moved the state on, does nothing.
  if (sceneStat_ == STAT_SCENARIO_3_TAP_DERAY) changeSceneStat(STAT_SCENARIO_3_END);
}

void GameScene::openRouteChoice() {
  pops_.createSwitchPop();  // it opens as it is made
  pro_.stopFadeBGM();
  changeSceneStat(STAT_SWITCH);
}

void GameScene::stepRouteChoice() {
  // A match clears the answer, so a choice is taken once; an answer that does not match is left
  // for the next test. The old value is the result, so a button numbered 0 would not count as
  // chosen.
  const auto chose = [](int& answer, int button) { return answer == button && std::exchange(answer, 0); };
  if (chose(pro_.SWITCH_SELECT_NO, SwitchPop::BUTTON_TRUE)) {
    takeRoute(&GameScene::scenario4Preparation, &STAGE_BASE::scenario4Deployment);
  } else if (chose(pro_.SWITCH_SELECT_NO, SwitchPop::BUTTON_NEKO)) {
    takeRoute(&GameScene::scenario6Preparation, &STAGE_BASE::scenario6Deployment);
  } else if (chose(pro_.SWITCH_SELECT_NO, SwitchPop::BUTTON_BAD)) {
    takeRoute(&GameScene::scenario5Preparation, &STAGE_BASE::scenario5Deployment);
  } else if (chose(pro_.SWITCH_LAST_NO, SwitchPop::BUTTON_TRUE)) {
    takeRoute(&GameScene::scenario4Preparation, nullptr);
  } else if (chose(pro_.SWITCH_LAST_NO, SwitchPop::BUTTON_NORMAL)) {
    takeRoute(&GameScene::scenario5Preparation, nullptr);
  }
}

// Both routes of the last stage are spoken where its epilogue was, and have no deployment.
void GameScene::takeRoute(void (GameScene::*preparation)(), void (STAGE_BASE::*deployment)()) {
  // Brings back the music that openRouteChoice() faded out.
  stage().startFadeStageBGM(stageNo());
  (this->*preparation)();
  if (deployment) (stage().*deployment)();
  screen_.footer.changeGimicButtonVisible(false);
}

void GameScene::restartIntoEnding() {
  // The route is read from the state kept in oldSceneStat_. Away from the last stage, scenario 6
  // leads to STAGE_ED_NEKO and any other state to STAGE_ED_BAD.
  int ending = oldSceneStat_ == STAT_SCENARIO_6 ? Pro::STAGE_ED_NEKO : Pro::STAGE_ED_BAD;
  // Stage 47 is not cleared by turning away from it; the last stage is, by either route.
  if (stageNo() == Pro::STAGE_LAST) {
    ending = oldSceneStat_ == STAT_SCENARIO_4 ? Pro::STAGE_ED_TRUE : Pro::STAGE_ED_NORMAL;
    progress_.changedStageStat(Pro::STAGE_LAST, Tables::STEP_CLEAR);
  }
  // An ending is a stage of its own, played by a fresh GameScene. The number has to be set before
  // the change of scene, since the new scene reads it to choose its stage.
  progress_.setStageSelectNo(ending);
  progress_.changedStageStat(ending, Tables::STEP_PLAYING);
  game().sceneController->toScene(SceneClass::GameScene);
}

void GameScene::endEndingStory() {
  progress_.changedStageEndingStatClear(stageNo());
  // These two endings go straight to the card; the others run the ending roll first, and
  // pollEndingRoll() decides what follows.
  if (stageNo() == Pro::STAGE_ED_NEKO || stageNo() == Pro::STAGE_ED_BAD) return openEndCard();
  EndingPop& roll = pops_.createEndingPop();
  roll.popOpen();
  pops_.list(roll);
  changeSceneStat(STAT_END);
}

void GameScene::openEndCard() {
  EndCardPop& card = pops_.createEndCardPop();
  card.endCardPopOpen(stageNo(), Tables::RESULT_TIMING_AFTER);
  pops_.list(card);
  changeSceneStat(STAT_END);
}

// This and the next give false when the frame's poll of the pop-ups is to end there.
bool GameScene::pollEndCard() {
  if (!pops_.endCardPop) return true;
  EndCardPop& card = *pops_.endCardPop;
  card.play_loop();
  if (std::exchange(card.notifyParentOnReview, 0)) SysUtil::openReview();
  if (!std::exchange(card.notifyParentOnTitle, 0)) return true;
  // The scene is being left, so the poll stops here. A request for a review, above, does not stop
  // it.
  leaveTo(SceneClass::TitleScene);
  return false;
}

bool GameScene::pollEndingRoll() {
  if (!pops_.endingPop) return true;
  EndingPop& roll = *pops_.endingPop;
  roll.play_loop();
  // The notice is taken once, so polling the roll while it closes does not start the next part
  // again.
  if (!std::exchange(roll.notifyParentEnd, 0)) return true;
  roll.closeCommon();

  if (stageNo() == Pro::STAGE_ED_TRUE) {
    // Years later, on the hill.
    scenario4Preparation();
    stage().scenario4Deployment();
    screen_.footer.changeGimicButtonVisible(false);
    return true;
  }
  openEndCard();
  stage().scenarioEndCard();
  // openEndCard() has just made the card, so the pointer is set. The card jumps to this label
  // instead of playing the frames before it.
  pops_.endCardPop->gotoAndPlay("FADE_END");
  return false;
}

}  // namespace tovra
