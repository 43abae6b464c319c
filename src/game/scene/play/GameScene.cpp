/*
 * Sets up one stage, drives its frames and takes it down again. _start() works out the stage and
 * the entry point, builds the screen and the stage, loads the conversations and enters the first
 * state. Input handlers mostly just record: touches and button presses wait in touches_ and
 * buttonFlg_ until play_loop() takes them, polls the interface and the pop-ups, and then steps the
 * state machine. _remove() silences the scene and resets shared flags in Pro, and _delete()
 * removes the stage and the pop-ups.
 */
#include "game/scene/play/GameScene.h"

#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/pop/ItemPop.h"
#include "game/pop/MenuPop.h"
#include "game/pop/NotePop.h"
#include "game/pop/TutorialPop.h"
#include "game/puzzle/STAGE_BASE.h"
#include "game/scene/EffectStarMC.h"
#include "game/scene/play/AfterMC.h"
#include "game/scene/play/ConversationWindow.h"
#include "game/scene/play/Hud.h"
#include "game/scene/play/ItemWakuManager.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "game/shell/SceneController.h"
#include "game/shell/Shortcuts.h"
#include "game/shell/SysUtil.h"
#include "game/toolkit/SoundMaster.h"
#include "game/toolkit/Tutility.h"
#include "runtime/App.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

constexpr int kTitleNameFrame = 34;
constexpr int kStarRestMin = 3, kStarRestMax = 13;  // seconds

}  // namespace

RT_CLIP_CLASS(GameScene);

GameScene::GameScene(const rt::Layout& layout)
    : BaseScene(layout), star_(screen_.opArea.child<EffectStarMC>("mc_star1")) {
  rt::Clip& stageTitle = screen_.titleCall.clip("stageTitle");
  // The name is hidden on the call's first frame and comes up at kTitleNameFrame, so playing the
  // call from its start repeats this.
  screen_.titleCall.addFrameScript(1, [&stageTitle] { stageTitle.hide(); });
  screen_.titleCall.addFrameScript(kTitleNameFrame, [&stageTitle] { stageTitle.show(); });
  stageTitle.hide();
  screen_.titleCall.gotoAndStop(1);
  screen_.titleCall.hide();
  prefetchArt();
}

void GameScene::_start() {
  BaseScene::_start();
  pro_.resetNotifyTag();
  // A stage that was left half-way may have left these standing.
  pro_.kakeraDispFlg = pro_.stageDollItemGetNum = pro_.LAST_SCENARIO_FLG = 0;

  Tables& tables = *game().dataTable;
  screen_.stageTag = tables.getStageTag(progress_.stageSelectNo());
  screen_.stageNo = tables.getStageTagToNo(screen_.stageTag);
  entry_ = takeEntry();
  listenToInput();
  setUpScreen();
  // The test stops at the first failure, so without a menu no stage is made. Either failure goes
  // back to the title, with no conversation loaded and no state entered.
  if (!pops_.createMenuPop() || !createStage())
    return game().sceneController->toScene(SceneClass::TitleScene);

  // Has to come before enter(), whose skip paths read these rows to fill the log.
  conversation_.load(tables.getStageScenario(stageNo()));
  enter();
  pops_.notePop.noteInit(screen_.stageTag);
  stage().startFadeStageBGM(stageNo());
  if (isRevisit() && progress_.getStageStat(stageNo()) == Tables::STEP_CLEAR) {
    screen_.slots.visibleChangeAll(false);
    screen_.slots.hide();
    clip("mc_mapBackButton").show();
  }
  SysUtil::sendStageStartEvent(stageNo());
}

GameScene::Entry GameScene::takeEntry() {
  // Both flags are cleared before either is tested, so the one that loses does not linger for the
  // next stage. With both set, the entry is Puzzle.
  const bool storySkip = std::exchange(pro_.storySkipFlg, 0);
  const bool gimicSkip = std::exchange(pro_.gimicSkipFlg, 0);
  if (storySkip || isRevisit()) return Entry::Puzzle;
  return gimicSkip ? Entry::AfterStory : Entry::Story;
}

void GameScene::listenToInput() {
  using enum ItemDrag::Phase;
  // Every touch is kept, so that a click shorter than a frame still has its press.
  const auto latch = [this](ItemDrag::Phase phase) {
    return [this, phase](const rt::PointerEvent& event) {
      touches_.push_back({phase, event.stage});
      // A finger coming down anywhere puts away the note on show, at once: what it then taps may raise
      // another, even within the same frame.
      if (phase == MOUSE_DOWN && screen_.stage) stage().asideHide();
    };
  };
  game().myClickManager->addEventListenerDownUp(*this, latch(MOUSE_DOWN), latch(MOUSE_UP));
  // Over the room a note is a passing word, put away before the finger finds what it touched, so that a tap
  // on it reaches what it covers. Over a pop-up it lies on the pop-up's shade, which a tap would close:
  // there a tap on it only puts it away.
  noteAway_ = rt::app().stage().pressing.connect([this] {
    if (screen_.stage && pops_.openList().totalPopNum() == 0) stage().asideHide();
  });
  game().myClickManager->addEventListenerMove(*this, latch(MOUSE_MOVE));
  // The buttons just leave a mark, so that leaving or opening the menu happens at a fixed point of
  // the frame. Of two presses between frames, the later one counts.
  onTap(clip("mc_mapBackButton"), [this] { buttonFlg_ = Button::BUTTON_MAP; });
  makeButton(clip("button_menu"), [this] { buttonFlg_ = Button::BUTTON_MENU; });
}

void GameScene::setUpScreen() {
  for (const char* name : {"mc_header", "mc_titleCall", "mc_mapBackButton", "button_menu", "mc_after"}) {
    holdToTop(clip(name));
  }
  for (const char* name : {"mc_footer", "mc_band", "mc_adDummy"}) holdToBottom(clip(name));
  for (const char* name : {"mc_adDummy", "mc_titleCall", "mc_opArea"}) Tutility::toEnabled(clip(name), false);
  for (const char* name : {"mc_header", "mc_mapBackButton", "mc_statFade", "mc_opArea"}) clip(name).hide();

  screen_.slots.start();
  screen_.showPuzzleControls(false);
  screen_.tutorial.tutoOpen();
  screen_.after.start(stageNo());
  screen_.header.changeStageData(stageNo());
  rt::TextField& stageName = screen_.titleCall.clip("stageTitle").field("stageName");
  Tutility::setFittedText(stageName, game().dataTable->getStageTitle(stageNo()), stageName.format().size);
  star_.hide();
  star_.start(kStarRestMin, kStarRestMax);
  // The window's layer as the layout has it, read before play can change the order of the
  // children.
  defaultWindowLayer_ = childIndex(screen_.window);
  // The step adds up to 1 in one second: at 30 frames a second it is 1/30, for 30 frames. The 1.0
  // keeps the division from being done in integers.
  fadeMcfadeSpeed_ = 1.0 / game().fps;
}

bool GameScene::createStage() {
  // The class is looked up by name, and a null result makes _start() give up the scene.
  screen_.stage = rt::create<STAGE_BASE>("STAGE_" + screen_.stageTag);
  if (!screen_.stage) return false;
  screen_.stageArea.addChild(screen_.stage);
  stage().checkAllSetMC();
  rt::Clip& notes = clip("mc_noteLayer");
  stage().liftAsides(notes);
  for (const char* note : {"mc_refusedDrop", "mc_selfDrop", "mc_slotDrop"})
    onTap(notes.clip(note), [this] { stage().asideHide(); });
  // Done here because enter() may log the passed talks, which needs the number of talks for each
  // client.
  stage().checkClientTalkMax(stageNo());
  return true;
}

// Begun while the cover is still closed, so that neither its opening nor that of any view or pop-up stalls.
void GameScene::prefetchArt() const {
  rt::Library& library = rt::app().library();
  library.prefetchFolderOf("STAGE_" + game().dataTable->getStageTag(progress_.stageSelectNo()));
  library.prefetchFolderOf("ResultPop");
}

void GameScene::enter() {
  // Set before the switch, because enterFirstStage() may replace it with a state of its own.
  changeSceneStat(STAT_BEGIN_FADE_DELAY);
  switch (entry_) {
    case Entry::Puzzle:
      conversation_.skipLogStory();
      stage().scenarioNazotokiDeployment();
      screen_.showPuzzleControls(true);
      break;
    case Entry::AfterStory:
      conversation_.skipLogGimic();
      layOutAfterStory();
      break;
    case Entry::Story:
      stage().scenario1Deployment();
      if (stageNo() == Tables::TUTORIAL_STAGE_NO) enterFirstStage();
      break;
  }
}

void GameScene::enterFirstStage() {
  screen_.beginFade.changeFadeBmp("BMP_FADE_WHITE", 1);
  const bool askedFor = std::exchange(pro_.isOpeningStart, 0);
  // The opening is passed over just when it has been seen and was not asked for. A first visit
  // plays it, and so does a request to see it again.
  if (progress_.isOpEnd() && !askedFor) return changeSceneStat(STAT_FIRST_STAGE_BEGIN_FADE_DELAY);
  screen_.opArea.show();
  screen_.stageArea.hide();
  screen_.beginFade.hide();
  star_.show();
  changeSceneStat(STAT_FIRST_STAGE_OPENING_DELAY);
}

void GameScene::play_loop() {
  progress_.playLoop();
  // Swapping the lists out first means that input arriving during this frame is kept for the next,
  // and that input this frame has no use for is dropped.
  const auto touches = std::exchange(touches_, {});
  const Button button = std::exchange(buttonFlg_, Button::NONE);

  uiLoop();
  popLoop();
  if (screen_.stage) stage().followAsides(pops_.openList().totalPopNum() > 0);
  // The flag is raised when the after-story offer has closed, but the talk also waits for the dark
  // to come up. Clearing the flag makes it start once.
  if (afterStartFlag_ && screen_.after.aftrerFadeCheck()) {
    afterStartFlag_ = false;
    scenario3Preparation();
  }
  pops_.popCloseCheck();
  pops_.anotherPopCheck();
  if (screen_.tutorialApplies())
    screen_.tutorial.stepAside(isTalkState(sceneStat_) || pops_.itemPop.isDisp());
  if (sceneStat_ == STAT_SCENARIO_OPENING) star_.play_loop();

  // Read before stepState(), which may change the state: a press is judged by the state it was
  // made in, though it is acted on after the step.
  const bool buttonsAnswer = takesButtons(sceneStat_);
  stepState(touches);
  if (buttonsAnswer) actOnButton(button);
}

void GameScene::actOnButton(Button button) {
  if (button == Button::BUTTON_MAP) leaveTo(SceneClass::SelectScene);
  if (button != Button::BUTTON_MENU) return;
  pro_.isGameMenu = 1;
  pops_.menuPop->popOpen();
  pops_.list(*pops_.menuPop);
  // Otherwise fast-forward or auto would still be on when the menu has closed.
  screen_.window.stopModes();
}

void GameScene::_remove() {
  // Auto keeps the idle check switched off for as long as it runs.
  screen_.window.stopModes();
  BaseScene::_remove();
  game().soundMaster->stopSEAll();
  // These live in Pro, which outlasts the scene, so a route answer or tutorial mark left standing
  // would reach the next stage.
  pro_.SWITCH_SELECT_NO = 0;
  pro_.tutoCollectFlg = pro_.tutoKakudaiFlg = pro_.tutoKeyFlg = pro_.tutoMergeFlg = 0;
  pro_.tutoPinFlg = pro_.tutoSubFlg = pro_.tutoSwipeFlg = pro_.tutoTapFlg = 0;
}

void GameScene::_delete() {
  // The stage is null if _start() gave up before making it.
  if (screen_.stage) stage().remove();
  pops_.remove();
  BaseScene::_delete();
}

}  // namespace tovra
