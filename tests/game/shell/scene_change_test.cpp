/*
 * Drives scene changes one frame at a time and checks both the order of the scenes' log entries
 * and the frame on which each step falls. framesUntil() supplies the counts, while log and
 * takeLog() supply the order. Tests about advertisements go through startWithAds(), which puts in
 * a controller with a fixed due rule and a FakeAds. The counts belong together: a plain change
 * swaps scenes after 8 frames and starts the new one after 21, and one with an ad due takes 32.
 */
#include "game/data/SaveDataManager.h"
#include "game/shell/Interstitials.h"
#include "support/ShellTest.h"

namespace tovra::test {
namespace {

using enum SceneClass;

/// The static interstitial waits, hidden, under every scene.
constexpr int kSceneAndAdFrame = 2;

// An ad stays on screen until the test clears showing, so a test decides how long the cover has to
// wait.
struct FakeAds : Interstitials {
  using Interstitials::Interstitials;
  bool mayShow() const override { return ready; }
  bool onScreen() const override { return showing; }
  bool start(const std::string& eventTag) override {
    // Logged before readiness is looked at, so a refused start would show too. An empty list
    // therefore proves that start() was not called.
    started.push_back(eventTag);
    return showing = ready;
  }
  bool ready = true, showing = false;
  Log started;
};

class SceneChangeTest : public ShellTest {
 protected:
  // Tests the condition before each step, so 0 means it held already. A result of 600 means that
  // the limit was reached, which keeps a condition that stays false from hanging the test.
  int framesUntil(const std::function<bool()>& done) {
    int count = 0;
    for (; !done() && count < 600; ++count) frames();
    return count;
  }
  static bool started() { return scenes().getStartClass() != None; }

  /// Starts at the title, under a controller whose ads the test decides.
  FakeAds& startWithAds(bool dueAtEveryChange) {
    startAtTitle();
    // The rule outlives this call, so it captures the flag by value. Entering the title leaves
    // None, for which it answers false, so the title comes up without an ad.
    game().sceneController = std::make_unique<SceneController>(
        game(), *game().adManager,
        [=](SceneClass left, SceneClass) { return dueAtEveryChange && left != None; });
    registerScenes();
    scenes().set_fps_ok_sec(1);
    scenes().toScene(TitleScene);
    settle();
    // Swapped in after the title has settled. The controller owns the fake, and the returned
    // reference is good for as long as the controller keeps it.
    auto ads = std::make_unique<FakeAds>(*game().adManager);
    FakeAds& fake = *ads;
    scenes().interstitials = std::move(ads);
    return fake;
  }
};

TEST_F(SceneChangeTest, TheTitleStartsEarlyAndLaterChangesKeepTheirTimetable) {
  start();
  EXPECT_EQ(framesUntil(started), 11);
  settle();

  scenes().toScene(SelectScene);
  EXPECT_EQ(takeLog(), Log{"title remove"});
  EXPECT_EQ(framesUntil([&] { return !log.empty(); }), 8);
  EXPECT_EQ(takeLog(), (Log{"title delete", "map new"}));
  EXPECT_EQ(game().children().back(), scenes().loading);
  // The start comes 21 frames after toScene(), and 8 of them have already been spent waiting for
  // the swap.
  EXPECT_EQ(framesUntil(started), 21 - 8);
  EXPECT_EQ(takeLog(), Log{"map start"});
  EXPECT_EQ(framesUntil([] { return !scenes().loading->isShown(); }), 7);
  EXPECT_EQ(game().numChildren(), kSceneAndAdFrame);
}

TEST_F(SceneChangeTest, ASceneThatNeverStartedIsStillRemovedAndDeleted) {
  startAtTitle();
  // Asking for the title while on it leaves no trace in the log: the title is removed once, by the
  // next change.
  scenes().toScene(TitleScene);
  scenes().toScene(SelectScene);
  // Ten frames lie between the swap at 8 and the start at 21, so the map exists but has not
  // started when the next change comes.
  frames(10);
  scenes().toScene(GameScene);
  frames(40);
  EXPECT_EQ(log, (Log{"title remove", "title delete", "map new", "map remove", "map delete", "game new",
                      "game start"}));
  EXPECT_EQ(game().numChildren(), kSceneAndAdFrame);
}

TEST_F(SceneChangeTest, ASlowDeviceGetsThroughAfterFiveWindows) {
  startAtTitle();
  scenes().toScene(SelectScene);
  const int taken = framesUntil([&] {
    // The condition runs before each frame, so the sleep makes every frame at least 50 ms long.
    simulation().sleep(50);
    return started();
  });
  EXPECT_EQ(taken, 5 * 20 + 1);
}

TEST_F(SceneChangeTest, TheCoverStaysClosedWhileAnInterstitialShows) {
  FakeAds& ads = startWithAds(true);
  scenes().toScene(SelectScene);
  EXPECT_EQ(scenes().loading->clip("_in").clip("cm_inter").currentFrame(), Loading::INTER_TYPE_REWARD);
  EXPECT_EQ(framesUntil([&] { return ads.showing; }), 32);
  frames(100);
  EXPECT_FALSE(started());
  ads.showing = false;
  // With the ad gone, the scene starts on the next frame, however long the cover was held.
  EXPECT_EQ(framesUntil(started), 1);
  EXPECT_EQ(ads.started, Log{"SceneChange"});

  scenes().toScene(TitleScene);
  // Readiness is withdrawn after the change has begun. The start still takes the 32 frames of a
  // change with an ad due, not the plain 21.
  ads.ready = false;
  EXPECT_EQ(framesUntil(started), 32);
}

TEST_F(SceneChangeTest, AMidSceneInterstitialLeavesTheSceneAlone) {
  FakeAds& ads = startWithAds(false);
  scenes().showInterNow("KAKERA_");
  EXPECT_EQ(framesUntil([&] { return ads.showing; }), 8 + 19);
  ads.showing = ads.ready = false;
  frames(8);
  scenes().showInterNow("none is ready");
  EXPECT_FALSE(scenes().loading->isShown());
  EXPECT_EQ(ads.started, Log{"KAKERA_"});
  EXPECT_EQ(log, Log{});
}

TEST_F(SceneChangeTest, AChangeTakesTheCoverFromAMidSceneInterstitial) {
  FakeAds& ads = startWithAds(false);
  scenes().showInterNow("before");
  // Fifteen frames are short of the 27 that a mid-scene ad needs, so the first request is still
  // pending when the change takes over. Neither request reaches start().
  frames(15);
  scenes().toScene(SelectScene);
  scenes().showInterNow("after");
  EXPECT_EQ(framesUntil(started), 21);
  frames(60);
  EXPECT_EQ(log, (Log{"title remove", "title delete", "map new", "map start"}));
  EXPECT_EQ(ads.started, Log{});
  EXPECT_FALSE(scenes().loading->isShown());
}

TEST_F(SceneChangeTest, AnAdNeedsThreeClearsAndTwoMinutesAndSparesAnAfterStory) {
  const auto allowed = [](SceneClass from, SceneClass to) { return game().interAdCheckCallback(from, to); };
  startAtTitle();
  game().saveDataManager->testResetData(3);
  game().pro->afterClearFlg = 1;
  simulation().sleep(118'000);
  EXPECT_FALSE(allowed(GameScene, SelectScene));
  // Brings the total to 120,000 ms, the two minutes of the test's name.
  simulation().sleep(2'000);
  EXPECT_FALSE(allowed(None, TitleScene));
  EXPECT_EQ(game().pro->afterClearFlg, 1) << "no ad could have come yet";

  // The same question gets false and then true: the first ad that could have come is given up to
  // the after story. The order of these calls matters.
  EXPECT_FALSE(allowed(GameScene, SelectScene));
  EXPECT_TRUE(allowed(GameScene, SelectScene));
  EXPECT_FALSE(allowed(SelectScene, GameScene));
  game().saveDataManager->testResetData(2);
  EXPECT_FALSE(allowed(GameScene, SelectScene));
}

TEST_F(SceneChangeTest, WaitingScenesComeBack) {
  startAtTitle();
  for (const SceneClass next : {SelectScene, GameScene}) {
    scenes().addScene(next);
    settle();
  }
  EXPECT_THROW(scenes().addScene(TitleScene), std::logic_error);
  scenes().toTaikiAndTaikiFukki();
  frames(40);
  // Both scenes are removed, the top one first, before either is deleted, and the title comes back
  // last.
  EXPECT_EQ(log, (Log{"game remove", "map remove", "game delete", "map delete", "title fukki"}));
  EXPECT_EQ(game().numChildren(), kSceneAndAdFrame);
}

TEST_F(SceneChangeTest, TheBackKeyLeadsToTheTitleAndNoFurther) {
  startAtTitle();
  scenes().toScene(GameScene);
  settle();
  app().pressKey(rt::Key::Other);
  EXPECT_EQ(scenes().getStartClass(), GameScene);
  for (const SceneClass expected : {SelectScene, TitleScene, TitleScene}) {
    app().pressKey(rt::Key::Back);
    // The second press falls within the change begun by the first and must not skip a scene: each
    // pair leads one step back.
    app().pressKey(rt::Key::Back);
    settle();
    EXPECT_EQ(scenes().getStartClass(), expected);
  }
  EXPECT_FALSE(app().exitCode());
}

}  // namespace
}  // namespace tovra::test
