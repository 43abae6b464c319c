// The fixture of the game scene's tests: the real play screen and pop-ups round a bare stage of its own.
#pragma once

#include <gmock/gmock.h>

#include "game/data/SaveDataManager.h"
#include "game/scene/play/GameScene.h"
#include "game/shell/Main.h"
#include "support/GameTest.h"

namespace tovra::test {

/// The bare stage has a talker (`mc_client1HitArea`), a fragment to tap, two zoom views and ten items. Item 4
/// is used on the scene and item 5 solves it; view 1 takes item 3; the view of item 1 takes any item that is
/// numbered 1 or 6; items 8 and 2 combine into item 7.
class PlayTest : public GameTest {
 protected:
  using enum SceneStat;
  using Items = std::vector<int>;

  /// Launches with the bare stage in place of stages 3, 4 and 47 to 53. Each of them has `story`: a row to a
  /// line, as "tag|speaker|text" or just "tag". Sections that it leaves out do not exist.
  void launchWith(std::string_view story);
  /// The same, and on into the puzzle of stage 3.
  void enterPuzzle(std::string_view story = "");

  GameScene& scene();
  Pro& pro() { return *game().pro; }
  SaveDataManager& progress() { return *game().saveDataManager; }
  void give(const Items& items);
  /// The four slots, 0 for an empty one.
  Items slots();
  /// The frames until the scene is in that state; -1 if it never is.
  int framesUntil(SceneStat state);
};

}  // namespace tovra::test
