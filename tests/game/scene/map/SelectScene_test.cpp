/*
 * Checks how the map presents progress: a clear is stamped, the next pin drops in, and a tap on a
 * pin starts the stage that its place offers. A test prepares the steps first and then calls
 * `goToMap`, which returns as the map starts, so that the animations can be followed from their
 * first frames; the script word `map` runs on past them. Stages share places, so the number of a
 * pin is not that of a stage.
 */
#include "MapTest.h"

namespace tovra::test {
namespace {

// Places, as in `mc_pin6` or `stageAt(6)`, not stages: place 2 offers stage 2 at first and stage 8
// later.
constexpr int kRoof = 1, kStreet = 2, kShrine = 6, kHill = 9, kDoor = 10;

TEST_F(MapTest, AClearIsStampedThenTheNextPinDropsAndIsTaught) {
  launch();
  play("until button_start");
  clear(1);
  goToMap();
  play("until mc_pin1/mc_clearStr\n expect !mc_pin2\n expect !mc_mapTag2\n wait 12\n tap 580,56");
  EXPECT_EQ(step(1), STEP_CLEAR_TAIKI);

  play("until !mc_pin1");
  EXPECT_EQ(step(1), STEP_CLEAR);
  // The pin is caught before its fall, 200 above its rest at 619 and still transparent. Its stage
  // stays at STEP_KAIHO_TAIKI until the pin has landed, and is then at STEP_TAIKI.
  EXPECT_EQ(pin(kStreet).y(), 619 - 200);
  EXPECT_EQ(pin(kStreet).alpha(), 0);
  EXPECT_EQ(step(2), STEP_KAIHO_TAIKI);

  play("until mc_mapClose\n expect mc_mapTag2\n expect-sound SE_ITEM_GET\n expect !mc_mapTag6");
  EXPECT_EQ(step(2), STEP_TAIKI);
  EXPECT_EQ(pin(kStreet).y(), 619);
  // The menu button was tapped during the clear, and that tap is not kept for later.
  play("tap mc_mapClose\n until TutorialPop/mc_history\n expect !MenuPop");
  EXPECT_TRUE(leavesBy("mc_pin2"));
  EXPECT_EQ(progress().stageSelectNo(), 2);
  EXPECT_EQ(step(2), STEP_PLAYING);
}

TEST_F(MapTest, TheLessonOnFragmentsLeadsToTheReviewDialogOnce) {
  launchAfter("1-2");
  clear(3);
  goToMap();
  // The dialog follows the closing of the lesson; `map` then gets past it, and 48 more frames show
  // that it does not come back.
  play("until TutorialPop/mc_sub\n tap mc_mapClose\n until ReviewPop\n map\n wait 48\n expect !ReviewPop");
  play("expect mc_subPin1\n expect mc_subPin6\n expect !mc_pin6/mc_pinSub\n expect !mc_pin6/mc_samune");
  EXPECT_TRUE(leavesBy("mc_pin6"));
  EXPECT_EQ(progress().stageSelectNo(), 5);
}

TEST_F(MapTest, APlaceOffersItsMainStageBeforeItsFragmentAndAClearedFragmentStays) {
  launchAfter("1-3 5-11");
  goToMap();
  play("map\n expect mc_pin1/mc_pinKey\n expect !mc_pin1/mc_last");
  EXPECT_EQ(map().board().stageAt(kRoof), 12);
  // 0 means that the place has no stage to offer.
  EXPECT_EQ(map().board().stageAt(kHill), 0);
  EXPECT_THROW(play("pin 4"), drive::Failure);

  EXPECT_EQ(map().clip("mc_subPin6").currentLabel(), "ANIM_END");
  EXPECT_TRUE(leavesBy("mc_pin6"));
  EXPECT_EQ(progress().stageSelectNo(), 5);
  // A cleared fragment keeps its step when it is started again, where an open stage moves on to
  // STEP_PLAYING.
  EXPECT_EQ(step(5), STEP_CLEAR);
}

TEST_F(MapTest, AFragmentsClearPlaysOnItsMarker) {
  launchAfter("1-3");
  // These stages are put past their first drop, so that the clear of stage 5 is what the map plays
  // in its first frames.
  for (int stageNo : {4, 6, 7}) advance(stageNo, STEP_TAIKI);
  clear(5);
  goToMap();
  frames(10);
  EXPECT_TRUE(map().clip("mc_subPin6").playing());
  EXPECT_EQ(step(5), STEP_CLEAR_TAIKI);
  play("map");
  EXPECT_EQ(step(5), STEP_CLEAR);
  EXPECT_EQ(map().board().stageAt(kShrine), 5);
}

TEST_F(MapTest, AFragmentClearedFromTheHistoryLeavesTheMainStagesPinStanding) {
  launchAfter("1-3 5-11");
  advance(12, STEP_TAIKI);
  clear(4);
  goToMap();
  play("map\n expect mc_pin1/mc_pinKey");
  EXPECT_EQ(step(4), STEP_CLEAR);
}

TEST_F(MapTest, KnownFragmentsDropInAgainSilently) {
  launchAfter("1-12 14-17");
  advance(13, STEP_TAIKI);
  clear(13);
  // STEP_TAIKI is the step a stage reaches once its pin has dropped, so stage 18 counts as known
  // and no sound is due.
  progress().changedStageStat(18, STEP_TAIKI);
  goToMap();
  play("map\n expect-sound !SE_ITEM_GET");
  EXPECT_EQ(pin(kStreet).getStageNo(), 8);
  EXPECT_EQ(pin(kStreet).y(), 619);
}

TEST_F(MapTest, AClearIsShownEvenIfALaterStageWaitsAtItsPlace) {
  launchAfter("1-5");
  clear(6);
  // Stage 8 takes over place 2 before the clear of stage 6 has been shown there.
  advance(8, STEP_TAIKI);
  goToMap();
  play("map");
  EXPECT_EQ(step(6), STEP_CLEAR);
  EXPECT_EQ(map().board().stageAt(kStreet), 8);
}

TEST_F(MapTest, AnEarlyEndingLeadsBackToTheChoice) {
  launchAfter("1-46");
  advance(47, STEP_PLAYING);
  progress().changedStageEndingStatClear(Pro::STAGE_ED_NEKO);
  goToMap();
  play("map\n expect !mc_pin10\n expect mc_mapTag10");
  EXPECT_TRUE(leavesBy("mc_pin1"));
  EXPECT_EQ(progress().stageSelectNo(), 47);
}

TEST_F(MapTest, TheDoorHasNoPinWhileItsStageIsLocked) {
  launchAfter("1-46");
  clear(47);
  // These steps are set directly, because `advance` could not go back from STEP_PLAYING to
  // STEP_KAIHO_TAIKI.
  for (StageStep ending : {STEP_PLAYING, STEP_KAIHO_TAIKI, STEP_CLEAR_TAIKI, STEP_CLEAR}) {
    SCOPED_TRACE(static_cast<int>(ending));
    progress().changedStageStat(Pro::STAGE_ED_BAD, ending);
    goToMap();
    play("map\n wait 30\n expect !mc_pin10\n tap 320,164\n expect mc_pin9");
    EXPECT_EQ(step(49), STEP_MIKAIHO);
  }
  // It takes the clear of stage 48, not that of an ending, to put stage 49 at the door.
  clear(48);
  goToMap();
  play("map");
  EXPECT_EQ(map().board().stageAt(kDoor), 49);
}

TEST_F(MapTest, AfterALateEndingTheDoorStartsTheLastStageAgain) {
  launchAfter("1-49");
  progress().changedStageEndingStatClear(Pro::STAGE_ED_NORMAL);
  goToMap();
  play("map\n expect mc_pin10/mc_last");
  EXPECT_TRUE(leavesBy("mc_pin10"));
  EXPECT_EQ(progress().stageSelectNo(), 49);
  // Unlike a cleared fragment, the last stage goes back to STEP_PLAYING when it is started again.
  EXPECT_EQ(step(49), STEP_PLAYING);
}

TEST_F(MapTest, APopUpThatTheLibraryLacksLeadsToTheTitle) {
  launchAfter("1");
  goToMap();
  // An unknown clip name gives a null pop-up rather than an exception, and the game then goes to
  // the title by itself.
  EXPECT_EQ(createPopIn(map().clip("mc_popArea_share"), "NoSuchPop"), nullptr);
  play("until TitleScene 200");
}

TEST_F(MapTest, TheMenuSharesTheChosenStageAndLeadsToTheTitle) {
  launchAfter("1-2");
  progress().setStageSelectNo(2);
  goToMap();
  // The menu is still there under the share panel and is closed after it; the suspend and resume
  // come while neither is open.
  play(R"(map
    tap button_menu
    tap MenuPop/mc_shareButton
    expect-text 人形の記憶
    tap SharePop/mc_closeButton
    expect !SharePop
    tap MenuPop/mc_closeButton
    expect !MenuPop
    suspend
    resume
    tap button_menu
    tap mc_titleButton
    until TitleScene 100)");
}

}  // namespace
}  // namespace tovra::test
