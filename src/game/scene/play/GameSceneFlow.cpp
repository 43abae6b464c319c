// The game scene's main road: the entry fades, the title call, and what follows each conversation.
#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/pop/KakeraGetPop.h"
#include "game/pop/KakudaiPop.h"
#include "game/pop/NotePop.h"
#include "game/pop/ResultPop.h"
#include "game/pop/SwitchPop.h"
#include "game/pop/TutorialPop.h"
#include "game/puzzle/STAGE_BASE.h"
#include "game/scene/EffectStarMC.h"
#include "game/scene/play/AfterMC.h"
#include "game/scene/play/ConversationWindow.h"
#include "game/scene/play/GameScene.h"
#include "game/scene/play/Hud.h"
#include "game/scene/play/Scenario.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/Tutility.h"

namespace tovra {
namespace {

// Pauses, in seconds.
constexpr double kBeforeOpening = 1.5;
constexpr double kBeforePrologue = 2.5;
constexpr double kAfterPrologue = 1;
constexpr double kUnderCover = 2;
constexpr double kBeforeReplay = 0.5;
constexpr double kInBlack = 0.5;
constexpr double kBeforeEpilogue = 1;
constexpr double kBeforeEnding = 2;

// Counted in raw frames, not seconds. The test is `>` after the increment, so scenario 1 starts on
// the 13th frame of the wait.
constexpr int kFramesAfterTitle = 12;
constexpr double kStatFadeStep = 0.05;

}  // namespace

// The pauses rely on the zeroed count, as `waited` measures from the last call here: if `framesIn`
// gives 60, the sixtieth call is the first to return true. A direct write to `sceneStat_` leaves
// both the count and `oldSceneStat_` as they were.
void GameScene::changeSceneStat(SceneStat next) {
  oldSceneStat_ = std::exchange(sceneStat_, next);
  sceneDelayCnt_ = 0;
}

// Counts a frame, and tells whether the state has now lasted that long.
bool GameScene::waited(double seconds) { return ++sceneDelayCnt_ >= framesIn(seconds); }

void GameScene::stepState(const std::vector<ItemDrag::Touch>& touches) {
  if (isTalkState(sceneStat_)) {
    // The popup can still be there when a talk has begun. It is closed once it reports its end,
    // and the talk does not wait for it.
    if (pops_.switchPop && pops_.switchPop->isEnd()) pops_.switchPop->closeCommon();
    return conversation_.play_loop();
  }
  switch (sceneStat_) {
    case STAT_OPENING_BOX:
      return stepPuzzle(touches);
    case STAT_FADE_IN:
    case STAT_FADE_DELAY:
    case STAT_FADE_OUT:
      return stepStatFade();
    case STAT_SCENARIO_2_START_DELAY:
      if (waited(kBeforeEpilogue)) scenario2Preparation();
      return;
    case STAT_SCENARIO_3_TAP_DERAY:
      return screen_.after.tapEndFadeIn();
    case STAT_SCENARIO_3_END:
      // The state is left in the same frame, so the result popup opens once.
      openResult(Tables::RESULT_TIMING_AFTER);
      return changeSceneStat(STAT_END);
    case STAT_SWITCH:
      return stepRouteChoice();
    case STAT_END:
      return screen_.after.tapEndFadeOut();
    case STAT_GO_END:
      if (waited(kBeforeEnding)) restartIntoEnding();
      return;
    default:
      // Relies on the order of the SceneStat values: the states of `stepFirstStage` must come
      // before STAT_BEGIN_FADE_DELAY, and those of `stepBeginning` from it onwards. A state on the
      // wrong side would reach a `default` that does nothing, and the scene would stay in it.
      return sceneStat_ < STAT_BEGIN_FADE_DELAY ? stepFirstStage() : stepBeginning();
  }
}

void GameScene::stepFirstStage() {
  switch (sceneStat_) {
    case STAT_FIRST_STAGE_OPENING_DELAY:
      if (waited(kBeforeOpening)) scenarioOpeningPreparation();
      return;
    case STAT_FIRST_STAGE_BEGIN_FADE_IN:
      if (!Tutility::fadeTo(screen_.beginFade, 1, fadeMcfadeSpeed_)) return;
      // The cover has reached full alpha by now, so the opening area gives way to the stage behind
      // it.
      screen_.opArea.hide();
      screen_.stageArea.show();
      return changeSceneStat(STAT_FIRST_STAGE_BEGIN_FADE_DELAY);
    case STAT_FIRST_STAGE_BEGIN_FADE_DELAY:
      if (waited(kBeforePrologue)) scenario0Preparation();
      return;
    case STAT_FIRST_STAGE_BEGIN_FADE_OUT_DELAY:
      if (!waited(kAfterPrologue)) return;
      // Halved once, as the state changes in the same step. `stepBeginning` then lifts the cover
      // more slowly than it came.
      fadeMcfadeSpeed_ /= 2;
      return changeSceneStat(STAT_BEGIN_FADE_OUT);
    default:
      return;
  }
}

void GameScene::stepBeginning() {
  switch (sceneStat_) {
    case STAT_BEGIN_FADE_DELAY:
      if (!waited(kUnderCover)) return;
      if (stage().notifyParentBgmPlayFlg) stage().playBGMandSE();
      if (entry_ == Entry::AfterStory) stage().startFadeAfterBGM(stageNo());
      if (entry_ == Entry::Puzzle) screen_.header.show();
      return changeSceneStat(STAT_BEGIN_FADE_OUT);
    case STAT_BEGIN_FADE_OUT:
      game().adManager->showFooter();
      // A story entry moves on at once, because `stepTitleCall` lifts the cover while the title
      // plays. The other entries stay in this state, frame after frame, until `liftBeginFade`
      // returns true.
      if (entry_ == Entry::Story) {
        Tutility::showAndPlay(screen_.titleCall, "FADE_START");
        changeSceneStat(STAT_SCENARIO_TITLE_CALL);
      } else if (liftBeginFade()) {
        changeSceneStat(STAT_SCENARIO_START_DELAY);
      }
      return;
    case STAT_SCENARIO_START_DELAY:
      if (!waited(kBeforeReplay)) return;
      if (entry_ == Entry::Puzzle) return changeSceneStat(STAT_OPENING_BOX);
      scenario3Preparation();
      // The footer ad was asked for in each frame of the lift, and makes way for scenario 3 here.
      return game().adManager->closeFooter();
    case STAT_SCENARIO_TITLE_CALL:
      return stepTitleCall();
    case STAT_SCENARIO_TITLE_DERAY:
      if (++sceneDelayCnt_ > kFramesAfterTitle) scenario1Preparation();
      return;
    default:
      return;
  }
}

void GameScene::stepTitleCall() {
  // The result is ignored, as the title's label decides when to go on. No later state continues
  // the lift for a story entry, so it has to be through before the clip reaches TITLE_END.
  liftBeginFade();
  if (screen_.titleCall.currentLabel() != "TITLE_END") return;
  screen_.titleCall.gotoAndStop(1);
  screen_.titleCall.hide();
  screen_.header.show();
  changeSceneStat(STAT_SCENARIO_TITLE_DERAY);
}

bool GameScene::liftBeginFade() {
  const bool lifted = Tutility::fadeTo(screen_.beginFade, 0, fadeMcfadeSpeed_);
  if (lifted) screen_.beginFade.hide();
  return lifted;
}

void GameScene::startStatFade() {
  screen_.statFade.show();
  screen_.statFade.setAlpha(0);
  changeSceneStat(STAT_FADE_IN);
}

// The steps of the fade pass by `changeSceneStat`, so that `oldSceneStat_` still tells what the black is for.
void GameScene::stepStatFade() {
  // After scenario 1 or a stage change the old state is not the clear talk, and the black opens on
  // the puzzle. `leaveFragmentScreen` starts its black while the state is still
  // STAT_SCENARIO_CLEAR_TALK, so that one leads to scenario 2.
  const bool intoPuzzle = oldSceneStat_ != STAT_SCENARIO_CLEAR_TALK;
  if (sceneStat_ == STAT_FADE_IN) {
    if (!Tutility::fadeTo(screen_.statFade, 1, kStatFadeStep)) return;
    // The count is still 0 from `startStatFade`, since fading in does not count frames, so the
    // pause in black has its full length. The puzzle is set out in this step, behind the full
    // black; `leaveFragmentScreen` enters at STAT_FADE_DELAY and skips it.
    sceneStat_ = STAT_FADE_DELAY;
    stage().scenarioNazotokiDeployment();
    screen_.showPuzzleControls(true);
  } else if (sceneStat_ == STAT_FADE_DELAY) {
    if (waited(kInBlack)) sceneStat_ = STAT_FADE_OUT;
  } else if (Tutility::fadeTo(screen_.statFade, 0, kStatFadeStep)) {
    screen_.statFade.hide();
    changeSceneStat(intoPuzzle ? STAT_OPENING_BOX : STAT_SCENARIO_2_START_DELAY);
  }
}

// The state comes first, as a section with nothing to show ends as soon as it starts.
void GameScene::startSection(SceneStat state, std::string sectionTag) {
  // The release of a hold would come when the puzzle no longer listens, and leave the item over the slots.
  drag_.letGo();
  // A note would show through the talk window.
  stage().asideHide();
  changeSceneStat(state);
  conversation_.start(std::move(sectionTag));
}

// Nobody hurries through the opening and the prologue.
void GameScene::showModeButtons(bool shown) {
  screen_.window.changeHayaokuriBtnVisible(shown);
  screen_.window.changeAutoBtnVisible(shown);
}

void GameScene::scenarioOpeningPreparation() {
  showModeButtons(false);
  startSection(STAT_SCENARIO_OPENING, TAG_SCENARIO_OPENING);
}

void GameScene::scenario0Preparation() {
  // The prologue is spoken in the white, so the window comes out from under it.
  setChildIndex(screen_.window, childIndex(screen_.beginFade));
  showModeButtons(false);
  startSection(STAT_SCENARIO_0, TAG_SCENARIO_0);
}

void GameScene::scenario1Preparation() {
  showModeButtons(true);
  startSection(STAT_SCENARIO_1, TAG_SCENARIO_1);
}

// The number is appended to the prefix as it is, so talk 3 starts the section named prefix + "3".
// The talk marks hidden here come back in `endTalk`.
void GameScene::gimicTalkPreparation(const char* prefix, int talkNo) {
  stage().changeAllDispTalkRelationMC(false);
  startSection(STAT_SCENARIO_TALK, prefix + std::to_string(talkNo));
}

// Reached from `clearStage`, or from `pollKakudai` when the puzzle was solved in the enlarged
// view. In the second case `dropOnKakudai` has already hidden the puzzle controls.
void GameScene::clearTalkPreparation() {
  if (screen_.tutorialApplies()) screen_.tutorial.hide();
  startSection(STAT_SCENARIO_CLEAR_TALK, TAG_SCENARIO_CLEAR);
}

// Runs after the black that follows the fragment screen, or directly from `popLoop` when
// LAST_SCENARIO_FLG is raised.
void GameScene::scenario2Preparation() {
  startSection(STAT_SCENARIO_2, TAG_SCENARIO_2);
  screen_.footer.changeGimicButtonVisible(false);
}

void GameScene::scenario3Preparation() { startSection(STAT_SCENARIO_3, TAG_SCENARIO_3); }
void GameScene::scenario4Preparation() { startSection(STAT_SCENARIO_4, TAG_SCENARIO_4); }
void GameScene::scenario5Preparation() { startSection(STAT_SCENARIO_5, TAG_SCENARIO_5); }
void GameScene::scenario6Preparation() { startSection(STAT_SCENARIO_6, TAG_SCENARIO_6); }

void GameScene::clearStage() {
  screen_.showPuzzleControls(false);
  stage().shineHintHide();
  clearTalkPreparation();
}

// `sceneStat_` still names the section that has just ended, and it alone selects what follows. A
// new section needs its own state and a case here, or the scene stays in the talk state.
void GameScene::conversationEnd() {
  switch (sceneStat_) {
    case STAT_SCENARIO_OPENING:
      screen_.beginFade.show();
      // Starts from clear, so that the next state can raise the cover step by step.
      screen_.beginFade.setAlpha(0);
      star_.hide();
      return changeSceneStat(STAT_FIRST_STAGE_BEGIN_FADE_IN);
    case STAT_SCENARIO_0:
      // Undoes the move made by `scenario0Preparation`, which had brought the window out from
      // under the cover.
      setChildIndex(screen_.window, defaultWindowLayer_);
      return changeSceneStat(STAT_FIRST_STAGE_BEGIN_FADE_OUT_DELAY);
    case STAT_SCENARIO_1:
      // Stages up to and including STAGE_LAST go on to their puzzle through the black; a higher
      // number has its own ending.
      return stageNo() > Pro::STAGE_LAST ? endEndingStory() : startStatFade();
    case STAT_SCENARIO_TALK:
      return endTalk();
    case STAT_SCENARIO_CLEAR_TALK:
      return endClearTalk();
    case STAT_SCENARIO_2:
    case STAT_SCENARIO_4:
      return endEpilogue();
    case STAT_SCENARIO_3:
      return endAfterStory();
    case STAT_SCENARIO_5:
    case STAT_SCENARIO_6:
      return changeSceneStat(STAT_GO_END);
    default:
      return;
  }
}

void GameScene::endTalk() {
  stage().changeAllDispTalkRelationMC(true);
  // Set before the relays are passed on. If the talk asked for a stage change, `startStatFade`
  // replaces this state and keeps STAT_OPENING_BOX as the old one, which brings the fade back to
  // the puzzle.
  changeSceneStat(STAT_OPENING_BOX);
  KakudaiPop& kakudaiPop = pops_.kakudaiPop;
  if (kakudaiPop.backButtonFlg()) kakudaiPop.oldPopFunc();
  if (kakudaiPop.notifyParentStopObj > 0) kakudaiPop.popClose(true);
  passOnRelays();
}

// What the talk's tags asked for happens now that it is over.
void GameScene::passOnRelays() {
  if (pro_.notifyStageChange) startStatFade();
  if (const int view = std::exchange(pro_.notifyKakudaiDispFlg, 0)) pops_.openKakudai(view);
  // The `_FLG` field holds the request while the talk runs. Zeroing it as it is read passes the
  // request on once, and not again after the next talk.
  if (std::exchange(pro_.MATURI_RESTART_FLG, 0)) pro_.MATURI_RESTART = 1;
  if (std::exchange(pro_.MATURI_CLEAR_FLG, 0)) pro_.MATURI_CLEAR = 1;
  if (std::exchange(pro_.notifyGimmicStartFlg, 0)) pro_.notifyGimmicStart = 1;
  if (std::exchange(pro_.BIRTHDAY_CAKE_CUT_FLG, 0)) pro_.BIRTHDAY_CAKE_CUT = 1;
  // The value is more than a switch: it is also the number of the item that the player receives.
  if (const int ticket = std::exchange(pro_.SKY_KIP_DELAYFLG, 0)) {
    pro_.SKY_KIP_FLG = 1;
    screen_.itemGetFunc(ticket);
  }
}

void GameScene::endClearTalk() {
  // The last stage has a door in place of a fragment.
  if (stageNo() == Pro::STAGE_LAST) return stage().lastKakeraAnimStart();
  // The state stays at STAT_SCENARIO_CLEAR_TALK while the fragment is shown. `leaveFragmentScreen`
  // depends on that to have `stepStatFade` go on to scenario 2.
  pops_.createKakeraGetPop().popOpen();
  stage().stopBGMandSE();
}

void GameScene::leaveFragmentScreen() {
  screen_.showPuzzleControls(false);
  pops_.dismissViews();
  stage().scenario2Deployment();
  // The black is put up at full alpha with no fade in, in the same step as the stage is
  // rearranged. Only the pause and the fade out remain.
  screen_.statFade.show();
  screen_.statFade.setAlpha(1);
  if (stage().notifyParentBgmPlayFlg) stage().playBGMandSE();
  changeSceneStat(STAT_FADE_DELAY);
}

void GameScene::endEpilogue() {
  stage().stopBGMandSE();
  // Entering a stage and leaving the fragment screen start the music only if this flag is set, so
  // clearing it keeps the epilogue's end silent there.
  stage().notifyParentBgmPlayFlg = 0;
  const bool branch = sceneStat_ == STAT_SCENARIO_4;

  // The order of the arms matters. STAGE_LAST comes through here twice: after scenario 2 it gets
  // the route choice, and after scenario 4 it falls to the next arm and goes to the ending. Tested
  // the other way round, the choice would never open for it.
  if (branch && stageNo() == Pro::STAGE_ED_TRUE) {
    openEndCard();
    progress_.changedStageEndingStatClear(stageNo());
  } else if (!branch && (stageNo() == Pro::STAGE_SWITCH_NO || stageNo() == Pro::STAGE_LAST)) {
    openRouteChoice();
  } else if (stageNo() == Pro::STAGE_LAST) {
    changeSceneStat(STAT_GO_END);
  } else if (game().dataTable->isScenario3Check(stageNo())) {
    offerAfterStory();
  } else {
    progress_.openingDisable();
    progress_.changedStageStatClear(stageNo());
    openResult(Tables::RESULT_TIMING_SCENARIO);
  }
}

void GameScene::openResult(ResultTiming timing) {
  ResultPop& result = pops_.createResultPop();
  // The log is handed over before the popup opens.
  result.pushPassedLog(pops_.notePop.logStr());
  result.resultPopOpen(stageNo(), timing);
  pops_.list(result);
}

}  // namespace tovra
