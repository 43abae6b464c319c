/*
 * Checks the history panel that opens over the map: what a cell offers at each step of its stage,
 * which flags in the shared `Pro` object a replay sets, and how the pages turn. A test sets the
 * progress and the selected stage first and opens the map only then, since the panel picks its
 * page from that selection. A page holds four cells, so cell n of page p stands for stage 4(p - 1)
 * + n.
 */
#include <utility>

#include "MapTest.h"

namespace tovra::test {
namespace {

class HistoryTest : public MapTest {
 protected:
  /// Opens the history on the page of that stage.
  void openAt(int stageNo) {
    progress().setStageSelectNo(stageNo);
    goToMap();
    play("map\n tap button_history");
  }
  static bool shown(const char* target) { return drive::Target(target).shown(); }
};

TEST_F(HistoryTest, ThePanelOffersWhatTheStagesStepAllows) {
  launchAfter("1");
  openAt(1);
  play("expect !mc_start\n expect mc_waku1/mc_op\n tap mc_waku3\n expect-text ??????????");
  play("expect-text まだ解放されていません");

  struct Case {
    StageStep step;
    const char* text;
    bool starts, stamped, afterStory;
  };
  // The steps must come in rising order: `advance` only moves a stage forward, so an earlier step
  // after a later one would change nothing.
  for (const Case& c : {Case{STEP_KAIHO_TAIKI, "??????????", false, false, false},
                        Case{STEP_TAIKI, "まだクリアしていません", false, false, false},
                        Case{STEP_PLAYING, "お守りの記憶", true, false, false},
                        Case{STEP_CLEAR_TAIKI, "お守りの記憶", true, true, false},
                        Case{STEP_CLEAR, "お守りの記憶", true, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.step));
    advance(3, c.step);
    // The step changes while the panel is open, so the panel is closed and opened again before the
    // cell is looked at.
    play("tap HistoryPop/mc_closeButton\n tap button_history\n tap mc_waku3");
    play(std::string("expect mc_waku3/mc_sotowaku\n expect-text ") + c.text);
    EXPECT_EQ(shown("mc_start"), c.starts);
    EXPECT_EQ(shown("mc_nazotoki"), c.starts);
    EXPECT_EQ(shown("mc_waku3/mc_clearStr"), c.stamped);
    EXPECT_EQ(shown("mc_startSelect/mc_kakera"), c.afterStory);
  }
}

TEST_F(HistoryTest, EachReplaySetsItsOwnFlags) {
  launchAfter("1-3");
  // With the after story of stage 2 marked as viewed, its button starts it at once; the next test
  // shows the other case.
  progress().setAfterViewed(2);
  struct Case {
    int stageNo;
    const char* button;
    int opening, puzzle, afterStory;
  };
  for (const Case& c : {Case{1, "mc_start", 1, 0, 0}, Case{2, "mc_start", 0, 0, 0},
                        Case{1, "mc_nazotoki", 0, 1, 0}, Case{2, "mc_startSelect/mc_kakera", 0, 0, 1}}) {
    SCOPED_TRACE(c.button);
    openAt(4);
    play("tap mc_waku" + std::to_string(c.stageNo));
    ASSERT_TRUE(leavesBy(c.button));
    Pro& pro = *game().pro;
    EXPECT_EQ(progress().stageSelectNo(), c.stageNo);
    // `exchange` also resets each flag for the next case. An `isHistoryBack` left at 1 would make
    // the next map open the history by itself.
    EXPECT_EQ(std::exchange(pro.isHistoryBack, 0), 1);
    EXPECT_EQ(std::exchange(pro.isOpeningStart, 0), c.opening);
    EXPECT_EQ(std::exchange(pro.storySkipFlg, 0), c.puzzle);
    EXPECT_EQ(std::exchange(pro.gimicSkipFlg, 0), c.afterStory);
  }
}

TEST_F(HistoryTest, AnUnwatchedAfterStoryStaysShutWithoutAVideo) {
  launchAfter("1-2");
  openAt(2);
  play("tap mc_waku2\n expect !checkMark\n tap mc_startSelect/mc_kakera\n until AdFailurePop 100");
  EXPECT_FALSE(progress().getAfterViewed(2));
  EXPECT_EQ(game().pro->gimicSkipFlg, 0);
}

TEST_F(HistoryTest, ItReopensOnThePageOfTheReplayedStageAndMarksTheFragments) {
  launchAfter("1-18");
  for (int stageNo : {19, 20}) advance(stageNo, STEP_TAIKI);
  progress().setStageSelectNo(17);
  game().pro->isHistoryBack = 1;
  goToMap();
  // Stage 17 is the first cell of page 5, as (17 - 1) / 4 = 4 full pages come before it.
  play("wait 2\n expect mc_page5/mc_on\n expect-text 17 mc_center/mc_waku1");
  play("expect mc_kakera8\n expect !mc_kakera7");
}

TEST_F(HistoryTest, PagesTurnEvenInMidSlideAndStopAtTheEnds) {
  launchAfter("1-12");
  openAt(4);
  play("tap mc_leftButton\n expect mc_page1/mc_on\n expect !mc_sotowaku");
  play("press mc_rightButton\n release\n wait 3\n press 578,751\n release\n wait 2");
  // Both presses count: page 3 is already marked while the slide still has page 2, from stage 5,
  // in the centre and page 3, from stage 9, on the right.
  play("expect-text 05 mc_center/mc_waku1\n expect-text 09 mc_right/mc_waku1\n expect mc_page3/mc_on");
  play("wait 12\n expect mc_center/mc_waku1/mc_sotowaku\n expect-text 庭園 mc_startSelect");
  play("tap mc_leftButton\n wait 6\n expect-text 神社 mc_startSelect");
}

TEST_F(HistoryTest, ATapDuringTheSlideToTheLastPageSelectsNoStageBeyondIt) {
  launchAfter("1-49");
  progress().changedStageEndingStatClear(Pro::STAGE_ED_NEKO);
  openAt(50);
  play("tap mc_waku2\n expect mc_start\n expect !mc_nazotoki");
  // The fourth cell is on its way out to the left, and would stand for stage 56.
  play("press mc_rightButton\n release\n wait 1\n press 300,564\n release\n wait 1");
  play("expect mc_page14/mc_on\n expect-text ネコエンド mc_startSelect");
  // Page 14 begins at stage 53 (13 * 4 + 1) and has no second cell, and the right button goes no
  // further.
  play(
      "wait 12\n expect !mc_center/mc_waku2\n expect-text ??????????\n tap mc_rightButton\n expect "
      "mc_page14/mc_on");
}

}  // namespace
}  // namespace tovra::test
