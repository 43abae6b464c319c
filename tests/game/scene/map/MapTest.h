// The fixture for the map and what it hosts: a game whose progress a test sets before it opens the map.
#pragma once

#include "game/data/SaveDataManager.h"
#include "game/scene/map/SelectPin.h"
#include "game/scene/map/SelectScene.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "support/GameTest.h"

namespace tovra::test {

class MapTest : public GameTest {
 protected:
  using enum StageStep;

  /// Starts the game at the title, with those stages cleared and shown, as in "1-3 6".
  void launchAfter(const std::string& cleared) {
    launch();
    play("until button_start\n progress " + cleared);
  }

  /// Moves a stage on to a step, as playing would.
  void advance(int stageNo, StageStep goal) {
    for (int next = static_cast<int>(step(stageNo)) + 1; next <= static_cast<int>(goal); ++next)
      progress().changedStageStat(stageNo, static_cast<StageStep>(next));
  }

  /// Leaves the progress as a first clear of the stage does.
  void clear(int stageNo) {
    advance(stageNo, STEP_PLAYING);
    progress().setStageSelectNo(stageNo);
    progress().changedStageStatClear(stageNo);
  }

  /// Returns in the frame in which the map starts.
  void goToMap() {
    game().sceneController->toScene(SceneClass::SelectScene);
    ASSERT_TRUE(runUntil([] { return game().sceneController->getStartClass() == SceneClass::SelectScene; }));
  }

  /// Taps, and says whether the map was left at once, without running the stage that follows.
  bool leavesBy(const std::string& target) {
    play("press " + target + "\n release\n wait 1");
    return game().sceneController->getStartClass() == SceneClass::None;
  }

  static SaveDataManager& progress() { return *game().saveDataManager; }
  static StageStep step(int stageNo) { return progress().getStageStat(stageNo); }
  static SelectScene& map() { return dynamic_cast<SelectScene&>(*game().sceneController->getStartScene()); }
  static SelectPin& pin(int place) { return map().child<SelectPin>("mc_pin" + std::to_string(place)); }
};

}  // namespace tovra::test
