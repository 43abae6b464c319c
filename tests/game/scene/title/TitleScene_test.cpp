/*
 * Starts the game, waits for the title scene, and checks where its buttons lead and what it shows
 * for a given progress. Tests that need another progress change it and restart, because the title
 * is then built anew. Objects are found by name on the stage, hidden ones included, and the
 * developers' list is run by a ticker of the test's own.
 */
#include "game/data/SaveDataManager.h"
#include "game/pop/SharePop.h"
#include "game/pop/TestSelectPop.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "host/portal/Portal.h"
#include "runtime/core/Scheduler.h"
#include "support/GameTest.h"

namespace tovra::test {
namespace {

using enum StageStep;

class TitleTest : public GameTest {
 protected:
  void SetUp() override {
    launch();
    ASSERT_TRUE(runUntil([] { return game().sceneController->getStartClass() == SceneClass::TitleScene; }));
  }
  template <class T>
  static T& shown(const char* target) {
    // Hidden objects count too, which is how pop_test is reached before it opens. A missing name
    // or a wrong type throws, so the test fails at once instead of using a bad reference.
    return dynamic_cast<T&>(*drive::Target(target).find(drive::Target::Among::All).at(0));
  }
  static SaveDataManager& progress() { return *game().saveDataManager; }
};

TEST_F(TitleTest, StartLeadsIntoTheFirstStageUntilItIsClearedAndThenToTheMap) {
  play("tap button_start\n until GameScene 100");
  EXPECT_EQ(progress().stageSelectNo(), 1);
  play("progress 1\n restart\n tap button_start\n until SelectScene 100");
}

TEST_F(TitleTest, OnlyTheTrueEndingBringsTheMorning) {
  // The same stage is tried unfinished and cleared: STEP_PLAYING must keep the usual background,
  // characters and star, and only STEP_CLEAR may swap them.
  for (StageStep step : {STEP_PLAYING, STEP_CLEAR}) {
    progress().changedStageStat(Pro::STAGE_ED_TRUE, step);
    progress().playLoop();
    play("restart\n wait 100");
    EXPECT_EQ(drive::Target("mc_haikeiLastMC").shown(), step == STEP_CLEAR);
    for (const char* name : {"mc_haikeiMC", "mc_chars", "mc_star4"})
      EXPECT_EQ(drive::Target(name).shown(), step != STEP_CLEAR) << name;
  }
}

TEST_F(TitleTest, TheDialogsAreMadeOnceAndCloseAgain) {
  // The last tap opens the share dialog a second time. The count of one, with hidden objects
  // included, shows that the first dialog was used again.
  play("tap mc_share\n tap SharePop/mc_closeButton\n tap mc_line\n tap LinePop/mc_closeButton\n tap 92,1066");
  play("expect SharePop\n expect !LinePop\n expect-text ミルトヴァ SharePop");
  EXPECT_EQ(drive::Target("SharePop").find(drive::Target::Among::All).size(), 1u);
}

TEST_F(TitleTest, APressThatGetsPastAnAdIsDropped) {
  server = [](const auto& request) { return host::answerAsPortal(request, host::Ads::All); };
  play("restart\n until Zengamen/ad_waku 600\n wait 2");
  // The ad takes every tap, unless the title lies over it.
  stage().addChild(shown<rt::Clip>("TitleScene").shared_from_this());
  play("tap button_start");
  // The button did receive the tap, as the title now lies on top, so it is the title that has to
  // refuse while an ad is up.
  EXPECT_EQ(game().sceneController->getStartClass(), SceneClass::TitleScene);
  game().adManager->closeAllAdsAndJisha();
  play("wait 2\n tap button_start");
  EXPECT_NE(game().sceneController->getStartClass(), SceneClass::TitleScene);
}

TEST_F(TitleTest, AStarTwinklesAgainSomewhereElse) {
  const auto& star = shown<rt::Clip>("mc_star1");
  // A copy of the position; star is a reference and moves along with the object.
  const rt::Point home = star.position();
  frames(72);
  EXPECT_FALSE(star.playing());
  ASSERT_TRUE(runUntil([&] { return star.playing(); }, 216));
  EXPECT_TRUE(star.x() != home.x || star.y() != home.y);
}

TEST_F(TitleTest, TheDevelopersListRewritesTheProgressOnATapButNotOnADrag) {
  play("wait 24\n expect !pop_test");
  auto& list = shown<TestSelectPop>("pop_test");
  // The list gets its frames from this ticker, which holds a reference to it and is therefore
  // stopped before the game leaves the title.
  rt::Ticker host{[&list] { list.play_loop(); }};
  host.start();
  list.popOpen();

  play("press mc_row3\n wait 13\n release\n wait 2\n expect pop_test/mc_dialog");
  // The finger moves 60 sideways, which makes this a drag: stage 1 must keep its step.
  play("drag 200,250 260,250");
  EXPECT_EQ(progress().getStageStat(1), STEP_TAIKI);

  play("tap mc_row1\n expect !button_skip_3\n tap mc_row3\n expect-text お守りの記憶");
  // A tap on row 3 makes that stage the one waiting for its clear, marks the row before it as
  // cleared and leaves row 8 locked.
  play("expect-text クリア済み mc_row2\n expect-text クリア演出待ち mc_row3\n expect-text 未解放 mc_row8");
  EXPECT_EQ(shown<rt::Clip>("mc_row2/mc_waku").currentFrame(), 2);
  EXPECT_EQ(shown<rt::Clip>("mc_row3/mc_waku").currentFrame(), 1);

  play("press button_skip_2\n release\n wait 1");
  host.stop();
  EXPECT_EQ(game().pro->storySkipFlg, 1);
  play("until STAGE_CHARM 100");
}

}  // namespace
}  // namespace tovra::test
