#include "game/pop/TutorialPop.h"

#include <string>
#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/Tutility.h"

namespace tovra {
namespace {

constexpr int GAME_CLOSE = 1;
constexpr int MAP_CLOSE = 2;

/// A lesson that holds the host's input. Its request stays raised until it is closed.
struct HeldLesson {
  const char* panel;
  int closeKey;
  int Pro::*request;
  int Pro::*sequel = nullptr;  ///< raised when it is closed
};

constexpr HeldLesson kHeldLessons[] = {
    {"mc_normal", MAP_CLOSE, &Pro::tutoPinFlg, &Pro::tutoHistoryFlg},
    {"mc_sub", MAP_CLOSE, &Pro::tutoSubFlg, &Pro::reviewPopFlg},
    {"mc_key", MAP_CLOSE, &Pro::tutoKeyFlg},
    {"mc_merge", GAME_CLOSE, &Pro::tutoMergeFlg},
    {"mc_tap", GAME_CLOSE, &Pro::tutoTapFlg},
    {"mc_collect", GAME_CLOSE, &Pro::tutoCollectFlg},
};

constexpr int kLastLessonStage = 2;

/// The request for what the map has to explain after a stage: its first pin, fragment stage or key stage.
int Pro::*mapLessonAfter(int stageNo) {
  constexpr std::pair<int, int Pro::*> kLessons[] = {
      {1, &Pro::tutoPinFlg}, {3, &Pro::tutoSubFlg}, {10, &Pro::tutoKeyFlg}};
  for (const auto& [after, request] : kLessons) {
    if (after == stageNo) return request;
  }
  return nullptr;
}

void open(rt::Clip& panel) {
  panel.show();
  panel.gotoAndPlay(1);
}

bool hasClosed(const rt::Clip& panel) { return panel.visible() && panel.currentLabel() == "CLOSE_END"; }

}  // namespace

RT_CLIP_CLASS(TutorialPop);

TutorialPop::TutorialPop(const rt::Layout& layout) : Clip(layout), main(game()) {
  // Or it would take the taps that its inert panels are meant to let through.
  setInputEnabled(false);
}

rt::Clip& TutorialPop::closeButton(int key) const {
  return clip(key == GAME_CLOSE ? "mc_gameClose" : "mc_mapClose");
}

void TutorialPop::tutoOpen() {
  if (std::exchange(opened, true)) return;
  for (const int key : {GAME_CLOSE, MAP_CLOSE}) {
    closeButton(key).hide();
    closeButton(key).setChildInputEnabled(false);
    onTap(closeButton(key), [this, key] { buttonFlg = key; });
  }
  for (const HeldLesson& lesson : kHeldLessons) Tutility::hideAndRewind(clip(lesson.panel));
  Tutility::hideAndRewind(kakudaiPanel);
  Tutility::hideAndRewind(historyPanel);
  swipePanel.hide();
  // These two point at the slots, which keep to the top of a tall screen. Their words keep to its bottom,
  // clear of the zoom view's buttons.
  for (rt::Clip* panel : {&kakudaiPanel, &swipePanel}) {
    holdToTop(panel->clip("mc_pointer"));
    holdToBottom(panel->clip("mc_words"));
  }
  const int stageNo = main.saveDataManager->stageSelectNo();
  for (int stage = 1; stage <= kLastLessonStage; ++stage) {
    swipePanel.clip("mc_pointer").clip("mc_drag" + std::to_string(stage)).setVisible(stage == stageNo);
  }
}

bool TutorialPop::play_loop() {
  if (hasClosed(clip("mc_merge"))) clip("mc_merge").hide();
  stepItemLessons();
  stepHistoryLesson();
  stepHeldLessons();
  return isDisp;
}

/// The first item's pop-up closes: "tap it to look again". It closes again: "drag it to use it".
void TutorialPop::stepItemLessons() {
  Pro& pro = *main.pro;
  if (std::exchange(notifyKakudaiCloseFlg, 0)) {
    kakudaiPanel.gotoAndPlay("CLOSE_START");
    if (closeNum++ == 0) pro.tutoKakudaiFlg = 1;
  }
  if (pro.tutoKakudaiFlg && !kakudaiPanel.visible()) {
    pro.tutoKakudaiFlg = 0;
    open(kakudaiPanel);
  }
  if (hasClosed(kakudaiPanel)) {
    pro.tutoSwipeFlg = 1;
    kakudaiPanel.hide();
  }
  if (std::exchange(pro.tutoSwipeFlg, 0)) {
    swipePanel.show();
    swipePanel.clip("mc_pointer").gotoAndPlay(1);
  }
  if (std::exchange(notifySwipeCloseFlg, 0)) swipePanel.hide();
}

void TutorialPop::stepAside(bool covered) {
  for (rt::Clip* panel : {&kakudaiPanel, &swipePanel}) {
    for (const char* part : {"mc_pointer", "mc_words"}) panel->clip(part).setVisible(!covered);
  }
}

void TutorialPop::stepHistoryLesson() {
  if (std::exchange(main.pro->tutoHistoryFlg, 0)) open(historyPanel);
  if (std::exchange(notifyHistoryCloseFlg, 0)) historyPanel.hide();
}

void TutorialPop::stepHeldLessons() {
  Pro& pro = *main.pro;
  const int tappedKey = std::exchange(buttonFlg, 0);
  for (const HeldLesson& lesson : kHeldLessons) {
    if (!(pro.*lesson.request)) continue;
    rt::Clip& panel = clip(lesson.panel);
    if (!panel.visible()) {
      open(panel);
      closeButton(lesson.closeKey).show();
      isDisp = true;
    }
    if (tappedKey != lesson.closeKey) continue;
    pro.*lesson.request = 0;
    if (lesson.sequel) pro.*lesson.sequel = 1;
    panel.gotoAndPlay("CLOSE_START");
    closeButton(lesson.closeKey).hide();
    isDisp = false;
  }
}

bool TutorialPop::isTutorialStage() const {
  const int stageNo = main.saveDataManager->stageSelectNo();
  return main.pro->isHistoryBack || !(stageNo <= kLastLessonStage || main.dataTable->getStageIsSub(stageNo));
}

bool TutorialPop::isTutorialMap() const {
  return main.pro->isHistoryBack || !mapLessonAfter(main.saveDataManager->lastStageNo());
}

void TutorialPop::requestMapLesson() {
  if (!isTutorialMap()) (*main.pro).*mapLessonAfter(main.saveDataManager->lastStageNo()) = 1;
}

}  // namespace tovra
