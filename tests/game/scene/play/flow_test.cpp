/*
 * Plays whole stages and checks which scene state follows which, after how many frames, and what
 * the saved progress holds at the end. A test launches the game with a story text, sets progress
 * by script, enters a stage through begin() or a script command, then mixes expectRoad() with
 * scripted taps and talks. Progress, the pro() flags and the scene controller outlive a single
 * entry, so a flag set before begin() steers the entry that follows. The parameterised test at the
 * end takes the choices of the late stages to their endings.
 */
#include "PlayTest.h"
#include "game/pop/AfterVideoPop.h"
#include "game/puzzle/STAGE_BASE.h"
#include "game/shell/Loading.h"
#include "game/shell/SceneController.h"

namespace tovra::test {
namespace {

using enum StageStep;

// Each section runs from a tagged line to its own "end", and the tag is what the talk commands
// name. There is no scenario_3 here, so a test has an after story only if it appends kAfterStory;
// the line break at the end lets the appended text start on a line of its own.
const std::string kStory = R"(scenario_1|少女|ものがたり
                              end
                              talk_1_1|少年|はなし
                              end
                              talk_clear|少女|みつけた
                              end
                              scenario_2|少女|そのあと
                              end
                              scenario_4|少女|すすむ
                              end
                              scenario_5|少女|てばなす
                              end
                              scenario_6|少女|とどまる
                              end
                              )";
const std::string kAfterStory = R"(scenario_3|ママ|あのひ
                                   after_fade_disp|ママ|しゃしん
                                   after_fade_hide|ママ|おしまい
                                   end)";

class FlowTest : public PlayTest {
 protected:
  using Road = std::vector<std::pair<SceneStat, int>>;

  /// Starts the stage as the history does, and stops in the scene's first state.
  void begin(int stageNo) {
    // The number has to be chosen before the scene change, which is what takes it up.
    progress().setStageSelectNo(stageNo);
    game().sceneController->toScene(SceneClass::GameScene);
    ASSERT_TRUE(runUntil([] { return game().sceneController->getStartClass() == SceneClass::GameScene; }));
  }
  /// Each state is reached so many frames after the one before.
  void expectRoad(const Road& road) {
    // framesUntil() moves the game on, so the first count starts from wherever the test stands.
    // {48}, {1} puts the second state 49 frames after the start.
    for (const auto& [state, frameCount] : road) {
      EXPECT_EQ(framesUntil(state), frameCount) << "to state " << static_cast<int>(state);
    }
  }
};

TEST_F(FlowTest, AStageRunsFromItsTitleCallToItsResult) {
  launchWith(kStory);
  play("progress 1-2");
  progress().changedStageStat(3, STEP_TAIKI);
  begin(3);
  expectRoad({{STAT_BEGIN_FADE_OUT, 48}, {STAT_SCENARIO_TITLE_CALL, 1}});
  // The tap falls into the title call, when the menu must not open; the later check for !MenuPop
  // proves that it was ignored rather than delayed.
  play(
      "tap 580,56\n wait 42\n expect !mc_beginFade\n expect !mc_header\n expect-text お守りの記憶 "
      "stageTitle");
  expectRoad({{STAT_SCENARIO_TITLE_DERAY, 49}, {STAT_SCENARIO_1, 13}});
  play("expect !MenuPop\n expect mc_header\n expect !button_hint\n talk");
  // The length of a talk is not pinned down, only that the fade comes after it; exact counts
  // resume from there.
  ASSERT_GT(framesUntil(STAT_FADE_DELAY), 0);
  expectRoad({{STAT_FADE_OUT, 12}, {STAT_OPENING_BOX, 20}});

  play("expect button_hint\n expect mc_itemWaku_4\n tap mc_kakeraHitArea\n talk talk_clear");
  play("tap KakeraGetPop/button_close");
  ASSERT_GE(framesUntil(STAT_FADE_OUT), 0);
  expectRoad({{STAT_SCENARIO_2_START_DELAY, 20}, {STAT_SCENARIO_2, 24}});
  // Closing the fragment's pop-up does not clear the stage. That happens once scenario_2 has been
  // talked through and the result is up, and the same step moves stage 6 on to STEP_KAIHO_TAIKI.
  EXPECT_FALSE(isCleared(progress().getStageStat(3)));
  play("talk scenario_2\n until ResultPop 1");
  EXPECT_EQ(progress().getStageStat(3), STEP_CLEAR_TAIKI);
  EXPECT_EQ(progress().getStageStat(6), STEP_KAIHO_TAIKI);
}

TEST_F(FlowTest, TheOpeningPlaysUntilSeenAndWhenAskedFor) {
  launch();
  play(
      "stage 1\n expect mc_star1\n expect !button_auto\n talk scenario_op\n talk scenario_0\n talk "
      "scenario_1");
  progress().openingDisable();
  begin(1);
  play("expect !mc_opArea");
  expectRoad({{STAT_SCENARIO_0, 60}});

  // Asks for an opening that has already been seen. The request serves one entry: the flag is back
  // at 0 once the opening runs.
  pro().isOpeningStart = 1;
  begin(1);
  expectRoad({{STAT_SCENARIO_OPENING, 36}});
  EXPECT_EQ(pro().isOpeningStart, 0);

  pro().storySkipFlg = 1;
  begin(1);
  expectRoad({{STAT_OPENING_BOX, 48 + 24 + 12}});
}

TEST_F(FlowTest, AClearedFragmentStageOpensInItsPuzzleUnlessReplayed) {
  launchWith(kStory);
  play("puzzle 4\n tap mc_kakeraHitArea\n finish\n puzzle 4");
  play("expect mc_itemWaku_1\n expect !button_hint\n expect button_log\n expect !mc_mapBackButton");
  EXPECT_EQ(play("transcript"), "【少女】ものがたり\n");

  play("progress 4");
  pro().isHistoryBack = 1;
  begin(4);
  play("talk scenario_1\n until button_hint\n expect !mc_mapBackButton");

  pro().isHistoryBack = 0;
  begin(4);
  play("until !mc_beginFade\n wait 12\n expect !mc_itemWaku_1\n tap mc_mapBackButton");
  EXPECT_EQ(game().sceneController->getStartScene(), nullptr);
}

TEST_F(FlowTest, FlagsOfAnAbandonedStageDoNotReachTheNext) {
  launchWith(kStory);
  play("puzzle 3");
  // All four are raised in mid-puzzle, and the same scene class is then entered again, so anything
  // the old scene fails to reset would show in the new one.
  pro().kakeraDispFlg = pro().stageDollItemGetNum = pro().tutoMergeFlg = pro().notifyStageChange = 1;
  game().sceneController->toScene(SceneClass::GameScene);
  pro().LAST_SCENARIO_FLG = 1;
  play("talk scenario_1");
  // The round brackets build four zeros; braces would build the list 4, 0.
  EXPECT_EQ(
      (Items{pro().kakeraDispFlg, pro().stageDollItemGetNum, pro().tutoMergeFlg, pro().notifyStageChange}),
      Items(4, 0));
}

TEST_F(FlowTest, ASceneLeftBeforeItStartsIsTidiedAwayAllTheSame) {
  launchWith(kStory);
  play("progress 1-2");
  progress().setStageSelectNo(3);
  SceneController& scenes = *game().sceneController;
  for (const SceneClass left : {SceneClass::SelectScene, SceneClass::TitleScene, SceneClass::GameScene}) {
    SCOPED_TRACE(nameOf(left));
    pro().tutoMergeFlg = pro().tutoTapFlg = 1;
    scenes.toScene(left);
    ASSERT_TRUE(runUntil([&] { return !scenes.loading->isFadingOut(); }));  // closed, and the scene is made
    // The new scene exists but has not started, so the next toScene() replaces one that never ran.
    // Its tidying must not depend on having been started.
    ASSERT_EQ(scenes.getStartClass(), SceneClass::None);
    scenes.toScene(SceneClass::TitleScene);
    if (left == SceneClass::GameScene) {
      EXPECT_EQ((Items{pro().tutoMergeFlg, pro().tutoTapFlg}), Items(2, 0));
    }
    ASSERT_TRUE(runUntil([&] { return scenes.getStartClass() == SceneClass::TitleScene; }));
  }
}

TEST_F(FlowTest, AStageWithoutAClipLeadsToTheTitle) {
  launchWith(kStory);
  play("progress 1");
  progress().setStageSelectNo(Pro::STAGE_MAX + 1);
  game().sceneController->toScene(SceneClass::GameScene);
  play("until GameScene 600\n until !GameScene 600\n until TitleScene 600");
}

TEST_F(FlowTest, AStageWhoseSectionsAreAllMissingCanStillBeCleared) {
  enterPuzzle();
  scene().screen().stage->notifyParentTalkFlg = 1;
  frames(2);
  // The requested talk has no section to play, so the scene must stay in the puzzle instead of
  // waiting for a talk to end.
  EXPECT_EQ(scene().sceneStat(), STAT_OPENING_BOX);
  play("tap mc_kakeraHitArea\n tap KakeraGetPop/button_close\n until ResultPop 100");
  EXPECT_TRUE(isCleared(progress().getStageStat(3)));
}

TEST_F(FlowTest, AResumeLeavesOneFrameHandler) {
  launchWith(kStory);
  play("progress 1-2");
  begin(3);
  play("suspend\n wait 30\n resume");
  // Two handlers would move the scene twice a frame and cut the 48 short. The 30 frames spent
  // suspended do not count either.
  expectRoad({{STAT_BEGIN_FADE_OUT, 48}});
}

TEST_F(FlowTest, TheNoteRidesOnTheFooterWhichIsDeafWhileItSlides) {
  enterPuzzle(kStory);
  const rt::Clip& footer = scene().clip("mc_footer");
  play("tap mc_footer/button_memo\n wait 3");
  EXPECT_EQ(footer.y(), -750);
  EXPECT_EQ(scene().clip("pop_note").clip("mc_note").y(), -750);
  play(
      "tap mc_footer/button_hint\n expect button_hint/mc_on\n expect button_memo/mc_off\n expect "
      "mc_hintContainer");
  // After one frame the footer is still on its way down, so the tap that follows aims at where
  // button_log is at that moment and must open nothing.
  play("press mc_footer/button_close\n release\n wait 1");
  tap(footer.clip("button_log").globalBounds().centre());
  play("wait 24\n expect !NotePop");
  EXPECT_EQ(footer.y(), 0);
}

TEST_F(FlowTest, AClosePressedWhileTheNoteSlidesOpenClosesItOnceItRests) {
  enterPuzzle(kStory);
  const rt::Clip& footer = scene().clip("mc_footer");
  play("press mc_footer/button_memo\n release\n wait 5");
  // Secures the premise: the footer is still sliding when close is pressed. The press has to be
  // kept until the slide ends, not lost.
  ASSERT_NE(footer.y(), -750);
  tap(footer.clip("button_close").globalBounds().centre());
  play("expect-sound SE_FOOTER_CLOSE\n wait 48");
  EXPECT_EQ(footer.y(), 0);
  EXPECT_FALSE(scene().clip("pop_note").visible());
}

TEST_F(FlowTest, AZoomViewComesBackFromUnderTheMenuAndItsDialogs) {
  enterPuzzle(kStory);
  play("tap mc_kakudai1HitArea\n tap button_menu\n tap MenuPop/mc_shareButton");
  // The three are the zoom view, the menu and the share dialog. Closing the share dialog still
  // leaves the zoom view without input, because the menu lies over it.
  EXPECT_EQ(scene().pops().openList().totalPopNum(), 3);
  play("tap SharePop/mc_closeButton");
  EXPECT_FALSE(scene().clip("pop_kakudai").inputEnabled());
  play("tap MenuPop/mc_closeButton\n tap KakudaiPop/button_close");
  EXPECT_EQ(scene().pops().openList().totalPopNum(), 0);
}

TEST_F(FlowTest, TheClearStandsWhenTheAfterStoryIsDeclinedOrItsVideoFails) {
  enterPuzzle(kStory + kAfterStory);
  // Stops at the offer of the after story, where the clear must already be recorded; neither
  // refusing nor a failed video may take it back.
  play("tap mc_kakeraHitArea\n finish offer");
  EXPECT_EQ(progress().getStageStat(3), STEP_CLEAR_TAIKI);
  play("tap button_interested\n tap AdFailurePop/button_close\n finish\n expect !mc_after");
  EXPECT_EQ(progress().getAfterViewed(3), 0);
}

TEST_F(FlowTest, AnAfterStoryReplayLogsTheStoryAndEndsOnATap) {
  launchWith(kStory + kAfterStory);
  play("progress 1-3");
  pro().gimicSkipFlg = pro().isHistoryBack = 1;
  begin(3);
  expectRoad({{STAT_SCENARIO_3, 48 + 24 + 12}});
  // The log of a replay holds scenario_1, talk_1_1 and scenario_2, but not the line of talk_clear.
  EXPECT_THAT(play("transcript"),
              ::testing::StartsWith("【少女】ものがたり\n【少年】はなし\n【少女】そのあと\n---"));

  const rt::Clip& picture = scene().clip("mc_after").clip("mc_waku");
  play("wait 12\n tap 320,860\n wait 80\n expect !mc_window\n until mc_window 20");
  EXPECT_EQ(picture.alpha(), 1);
  play("talk");
  EXPECT_EQ(picture.alpha(), 0);
  play("wait 80\n expect !ResultPop\n tap 320,500\n until button_history");
}

struct Route {
  int stageNo, button, ending;
  const char* branch;
};

class RouteTest : public FlowTest, public ::testing::WithParamInterface<Route> {};

TEST_P(RouteTest, LeadsToItsEnding) {
  const auto [stageNo, button, ending, branch] = GetParam();
  launchWith(kStory);
  play("puzzle " + std::to_string(stageNo) + "\n tap mc_kakeraHitArea\n finish");
  ASSERT_EQ(scene().sceneStat(), STAT_SWITCH);
  play("tap SwitchPop/mc_button" + std::to_string(button) + "\n talk " + branch + "\n finish");

  EXPECT_EQ(progress().stageSelectNo(), ending);
  EXPECT_TRUE(isCleared(progress().getStageStat(ending)));
  // A route to another ending clears that ending's number and leaves the stage itself uncleared,
  // unless it is STAGE_LAST. Route 47, 1, 47 ends where it began, so 47 counts as cleared.
  EXPECT_EQ(isCleared(progress().getStageStat(stageNo)), stageNo == Pro::STAGE_LAST || ending == stageNo);
  if (ending == stageNo) return;
  EXPECT_EQ(scene().pops().endingPop != nullptr, stageNo == Pro::STAGE_LAST);
  EXPECT_EQ(scene().conversation().sectionTag(), ending == Pro::STAGE_ED_TRUE ? "scenario_4" : "scenario_1");
  play("tap 320,1100\n until !GameScene 600");
}

// The names are built from the ending alone and must be unique, so no two routes may share an
// ending: Stage47, Stage50, Stage51, Stage53, Stage52.
INSTANTIATE_TEST_SUITE_P(Flow, RouteTest,
                         ::testing::Values(Route{47, 1, 47, "scenario_4"}, Route{47, 2, 50, "scenario_6"},
                                           Route{47, 3, 51, "scenario_5"}, Route{49, 1, 53, "scenario_4"},
                                           Route{49, 2, 52, "scenario_5"}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.ending); });

}  // namespace
}  // namespace tovra::test
