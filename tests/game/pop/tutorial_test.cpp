/*
 * Exercises the tutorial overlay, which runs in two ways. Six lessons are requested through flags
 * on Pro, and play_loop answers true for as long as one of them holds the host. The lessons about
 * items are started by close notices sent to the overlay itself. They let the game go on and let
 * taps pass through. The last test checks on which stages lessons apply at all.
 */
#include "game/pop/PopTest.h"
#include "game/pop/TutorialPop.h"

namespace tovra {
namespace {

class TutorialPopTest : public test::PopTest {
 protected:
  TutorialPop& overlay() {
    auto& pop = host<TutorialPop>("TutorialPop", 1);
    pop.tutoOpen();
    return pop;
  }
};

TEST_F(TutorialPopTest, SixLessonsHoldTheHostUntilTheyAreClosed) {
  auto& pop = overlay();
  const struct {
    // A pointer to the request flag lets one loop raise each lesson in turn and compare it with
    // the panel and the close button that belong to it.
    int Pro::*request;
    std::string panel, button;
  } lessons[] = {
      {&Pro::tutoTapFlg, "mc_tap", "mc_gameClose"},     {&Pro::tutoCollectFlg, "mc_collect", "mc_gameClose"},
      {&Pro::tutoMergeFlg, "mc_merge", "mc_gameClose"}, {&Pro::tutoKeyFlg, "mc_key", "mc_mapClose"},
      {&Pro::tutoPinFlg, "mc_normal", "mc_mapClose"},   {&Pro::tutoSubFlg, "mc_sub", "mc_mapClose"},
  };
  for (const auto& [request, panel, button] : lessons) {
    // Checked at the start of every round: the flag may rise only after the sixth lesson has been
    // closed, not after an earlier one.
    EXPECT_EQ(pro().reviewPopFlg, 0);
    pro().*request = 1;
    // The tap beside the button must not close the lesson. Only its own button does.
    play("wait 30\n tap 10,560\n expect " + panel);
    EXPECT_TRUE(pop.play_loop()) << panel;
    play("tap " + button + "\n expect !" + panel + "\n expect !" + button);
    EXPECT_FALSE(pop.play_loop()) << panel;
  }
  EXPECT_EQ(pro().reviewPopFlg, 1);
  play("expect mc_history");
  pop.notifyHistoryCloseFlg = 1;
  play("wait 1\n expect !mc_history");
}

TEST_F(TutorialPopTest, TheItemLessonsFollowOneAnotherOnceAndLetTapsThrough) {
  auto& pop = overlay();
  // Reports that a zoomed view was closed, checks the panels, and makes sure that the host is not
  // held and that the spot at (320, 906) still belongs to something other than the overlay.
  const auto closeItem = [&](const std::string& expectations) {
    pop.notifyKakudaiCloseFlg = 1;
    play("wait 20\n" + expectations);
    EXPECT_FALSE(pop.play_loop());
    EXPECT_FALSE(pop.contains(stage().targetAt({320, 906})));
  };
  // The first close brings the zoom lesson and the second the swipe lesson. Once the swipe notice
  // has come, a third close shows neither.
  closeItem("expect mc_kakudai\n expect !mc_swipe");
  closeItem("expect !mc_kakudai\n expect mc_swipe");
  pop.notifySwipeCloseFlg = 1;
  closeItem("expect !mc_kakudai\n expect !mc_swipe");
}

class TallTutorialPopTest : public TutorialPopTest {
 protected:
  // The device has to be described in the constructor, because SetUp already launches the game
  // with it.
  TallTutorialPopTest() {
    config.device = rt::DeviceInfo::of(rt::Profile::Android);
    config.device.screenWidth = 1080;
    config.device.screenHeight = 2340;
  }
};

TEST_F(TallTutorialPopTest, TheHandFollowsTheSlotsUpAndTheWordsGoDown) {
  auto& pop = overlay();
  pop.notifyKakudaiCloseFlg = 1;
  frames(12);
  // The extra height is shared between the two: the hand moves up by 75 and the words move down by
  // the same 75.
  EXPECT_EQ(pop.clip("mc_kakudai").clip("mc_pointer").y(), 150 - 75);
  EXPECT_EQ(pop.clip("mc_kakudai").clip("mc_words").y(), 906 + 75);
}

TEST_F(TutorialPopTest, KnowsWhereLessonsApply) {
  auto& pop = overlay();
  const struct {
    int stageNo;
    bool inStage, onMap;
  } cases[] = {{1, true, true}, {2, true, false}, {3, false, true}, {4, true, false}, {10, false, true}};
  for (const int replay : {0, 1}) {
    pro().isHistoryBack = replay;
    for (const auto& [stageNo, inStage, onMap] : cases) {
      progress().setStageSelectNo(stageNo);
      // Both questions answer false where a lesson does apply, hence the negation. Stage 1 has
      // lessons in both places and stage 3 only on the map. In a replay from the history there are
      // none.
      EXPECT_EQ(!pop.isTutorialStage(), inStage && !replay) << stageNo;
      EXPECT_EQ(!pop.isTutorialMap(), onMap && !replay) << stageNo;
    }
  }
}

}  // namespace
}  // namespace tovra
