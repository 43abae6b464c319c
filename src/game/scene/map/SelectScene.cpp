/*
 * Runs the map frame by frame: taps are merely noted in `buttonFlg` and `touchFlg`, and
 * `play_loop` acts on them after the board, the tutorial and the pops have had their turn. Pins
 * report a place, not a stage; which stage that means is worked out by the board when the tap is
 * handled.
 */
#include "game/scene/map/SelectScene.h"

#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/pop/HistoryPop.h"
#include "game/pop/TutorialPop.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "runtime/App.h"
#include "runtime/library/Library.h"

namespace tovra {

RT_CLIP_CLASS(SelectScene);

SelectScene::SelectScene(const rt::Layout& layout)
    : BaseScene(layout),
      tutorialPop(child<TutorialPop>("mc_tutorial")),
      historyPop(child<HistoryPop>("pop_history")) {
  for (const char* name : {"SelectPin", "MenuPop"}) rt::app().library().prefetch(name);
}

void SelectScene::_start() {
  BaseScene::_start();
  offerMakersAd();
  const auto onPin = [this](int place) { touchFlg = place; };
  board_.emplace(*this, onPin, [this] { tutorialPop.requestMapLesson(); });
  tutorialPop.tutoOpen();
  makeButton(clip("button_history"), [this] { buttonFlg = BUTTON_HISTORY; });
  makeButton(clip("button_menu"), [this] { buttonFlg = BUTTON_MENU; });
  if (!menu.create(*this)) return;
  reviewPop = createPopIn(clip("mc_popArea_review"), "ReviewPop");
  if (!reviewPop) return;

  pro_.playBGM("BGM_MAIN");
  allowInterstitials(true);
  game().adManager->showFooter();
  board_->layOut();
}

void SelectScene::play_loop() {
  progress_.playLoop();
  // Input is taken before the early return below, so a tap made during a pin's clear or a reveal
  // is lost rather than kept for later.
  Button button = std::exchange(buttonFlg, NONE);
  const int place = std::exchange(touchFlg, 0);
  if (std::exchange(pro_.isHistoryBack, 0)) button = BUTTON_HISTORY;

  // `||` skips the tutorial's frame while the board is busy.
  if (!board_->play_loop() || tutorialPop.play_loop()) return;
  stepPops();
  if (button != NONE || place) tutorialPop.notifyHistoryCloseFlg = 1;
  act(button);
  if (place) enterPlace(place);
}

void SelectScene::stepPops() {
  if (std::exchange(pro_.reviewPopFlg, 0)) reviewPop->popOpen();
  stepHostedPop(*reviewPop);
  stepHostedPop(historyPop);
  menu.play_loop();
}

void SelectScene::act(Button button) {
  if (button == BUTTON_MENU) menu.open();
  if (button != BUTTON_HISTORY) return;
  historyPop.popOpen();
  bringToFront(historyPop);
}

void SelectScene::enterPlace(int place) {
  const int stageNo = board_->stageAt(place);
  // 0 also covers a pin that is hidden or still dropping; the map then simply stays.
  if (!stageNo) return;
  progress_.setStageSelectNo(stageNo);
  progress_.changedStageStat(stageNo, StageStep::STEP_PLAYING);
  leaveTo(SceneClass::GameScene);
}

void SelectScene::_delete() {
  // The pops go before the base class empties the scene.
  historyPop.remove();
  menu.remove();
  BaseScene::_delete();
}

}  // namespace tovra
