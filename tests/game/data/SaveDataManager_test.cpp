/*
 * Checks how progress through the stages is stepped, unlocked, saved and read back. Each test
 * boots the game, changes progress through its manager, and compares either the getters or the
 * saved data, the latter with small scripts given to play(). A second boot() within a test stands
 * for a restart, so what is read after it has come from the saved data.
 */
#include "game/data/DataTest.h"
#include "game/toolkit/SoundMaster.h"

namespace tovra::test {
namespace {

using enum StageStep;
using ::testing::ElementsAre;

class ProgressTest : public DataTest {
 protected:
  static std::vector<int> stagesAt(StageStep step) {
    return stagesWhere([&](int stageNo) { return progress().getStageStat(stageNo) == step; });
  }

  // Takes the stage through its steps in order; the clearing call in the middle is what opens
  // further stages.
  static void playThrough(int stageNo) {
    progress().changedStageStat(stageNo, STEP_TAIKI);
    progress().changedStageStat(stageNo, STEP_PLAYING);
    progress().changedStageStatClear(stageNo);
    progress().changedStageStat(stageNo, STEP_CLEAR);
  }
};

TEST_F(ProgressTest, AFirstRunOffersTheFirstStageAlone) {
  boot();
  play("expect-saved stageStats []\n expect-saved writeSpeedStat 2\n expect-saved soundBgmStat 1");
  EXPECT_THAT(stagesAt(STEP_TAIKI), ElementsAre(1));
  // With the one stage on offer this makes 53, so every stage is accounted for.
  EXPECT_EQ(stagesAt(STEP_MIKAIHO).size(), 52u);
  play("expect-saved stageStats[1] 2\n expect-saved hintStats[0] []\n expect-saved hintStats[53] [,0,0,0]");

  progress().changedStageStatClear(1);
  EXPECT_THAT(stagesAt(STEP_KAIHO_TAIKI), ElementsAre(2));
  EXPECT_TRUE(progress().isTutorialEnd());
}

TEST_F(ProgressTest, StepsMoveOneAtATimeExceptAtTheEnd) {
  boot();
  std::vector<int> steps;
  // Stage 48 starts at 0 and refuses 2, takes 1, refuses 3, takes 2, refuses 5, takes 4 and 5,
  // refuses 3 and goes back to 4. Stage 49 takes whatever it is asked.
  for (const int asked : {2, 1, 3, 2, 5, 4, 5, 3, 4}) {
    progress().changedStageStat(48, StageStep{asked});
    steps.push_back(static_cast<int>(progress().getStageStat(48)));
    progress().changedStageStat(49, StageStep{asked});
    EXPECT_EQ(progress().getStageStat(49), StageStep{asked});
  }
  EXPECT_THAT(steps, ElementsAre(0, 1, 1, 2, 2, 4, 5, 5, 4));

  // Numbers on either side of the valid range 1 to 53 are ignored and read as closed.
  for (const int outside : {-1, 0, 54}) {
    progress().changedStageStat(outside, STEP_CLEAR_TAIKI);
    EXPECT_EQ(progress().getStageStat(outside), STEP_MIKAIHO);
  }
}

TEST_F(ProgressTest, TheUnlockRuleReachesEveryStageInTheOrderOfTheStory) {
  boot();
  // Ends because each round takes the stage it plays out of the step that the loop looks for.
  playThrough(1);
  // Always the latest stage on offer, so that a key stage that came too early would be played too early.
  for (std::vector<int> open; !(open = stagesAt(STEP_KAIHO_TAIKI)).empty();) {
    const int next = open.back();
    // Main stages before the chosen one that are not yet cleared. A key stage may be on offer only
    // when there are none.
    const auto skipped = stagesWhere([&](int stageNo) {
      return stageNo < next && !tables().getStageIsSub(stageNo) &&
             !isCleared(progress().getStageStat(stageNo));
    });
    EXPECT_TRUE(skipped.empty() || !tables().getStageIsKey(next)) << next;
    playThrough(next);
  }
  EXPECT_EQ(progress().stageClearNumMax(), Pro::STAGE_LAST);
  EXPECT_THAT(stagesAt(STEP_MIKAIHO), ElementsAre(50, 51, 52, 53))
      << "only a route choice leads to an ending";

  progress().changedStageStatClear(3);
  EXPECT_EQ(progress().getStageStat(3), STEP_CLEAR) << "a replay changes nothing";
  EXPECT_FALSE(progress().isGameEnd());
  progress().changedStageEndingStatClear(Pro::STAGE_ED_TRUE);
  EXPECT_TRUE(progress().isGameEnd());
}

TEST_F(ProgressTest, IsWrittenInOneBatchAndSurvivesARestart) {
  boot();
  progress().changeWriteSpeedStat(SaveDataManager::WRITE_SPEED_FASTEST);
  progress().changedStageStat(7, STEP_CLEAR_TAIKI);
  progress().setHintKaihoFlg(7, 2);
  progress().setAnsKaihoFlg(7);
  progress().setAfterViewed(7);
  progress().setStageSelectNo(7);
  progress().openingDisable();
  // The writing speed is saved at once, while the stage's step still has its old value until
  // playLoop() writes the batch.
  play("expect-saved stageStats[7] 0\n expect-saved writeSpeedStat 3");
  progress().playLoop();
  play("expect-saved stageStats[7] 4");

  boot();
  EXPECT_THAT(progress().getHintStat(7), ElementsAre(0, 0, 1, 0));
  // Each flag should be 1, so the sum checks both.
  EXPECT_EQ(progress().getAnsStat(7) + progress().getAfterViewed(7), 2);
  // The selected stage starts again at 1 after a restart; the last stage is what was remembered.
  EXPECT_EQ(progress().stageSelectNo(), 1);
  EXPECT_EQ(progress().lastStageNo(), 7);
  EXPECT_TRUE(progress().isOpEnd());
  EXPECT_EQ(tables().getWriteSpeed(), 0);
}

TEST_F(ProgressTest, TheDeveloperResetClearsUpToAStage) {
  boot();
  progress().testResetData(3);
  // The stages before 3 are cleared and 4 to 7 are on offer; stage 3 itself is saved at step 4, as
  // the script below checks.
  EXPECT_THAT(stagesAt(STEP_CLEAR), ElementsAre(1, 2));
  EXPECT_THAT(stagesAt(STEP_KAIHO_TAIKI), ElementsAre(4, 5, 6, 7));
  play("expect-saved stageStats[3] 4\n expect-saved tutorialFlg 1\n expect-saved lastStageNo 3");
  progress().testResetData();
  EXPECT_EQ(stagesAt(STEP_MIKAIHO).size(), 52u);
  EXPECT_FALSE(progress().isOpEnd());
}

TEST_F(ProgressTest, ValuesOfTheWrongShapeReadAsTheirDefaults) {
  boot();
  SaveData& data = game().so->data;
  data["ini"] = data["initialReleaseFlg"] = data["soundBgmStat"] = data["hintStats"] = data["bgmVol"] =
      "broken";
  data["seVol"] = 500;
  // The index is the stage's number, so stage 1 gets "x", 2 gets 99, 3 gets -1 and 4 gets 5. Only
  // the last is a valid step; stage 1 falls back to being on offer, and 2 and 3 to closed.
  data["stageStats"] = SaveValue::array({"", "x", 99, -1, 5});
  data["ansStats"][2][1] = 1;
  data["lastStageNo"] = 400;
  data["writeSpeedStat"] = 9;
  game().so->flush();

  boot();
  EXPECT_THAT(stagesAt(STEP_TAIKI), ElementsAre(1));
  EXPECT_THAT(stagesAt(STEP_CLEAR), ElementsAre(4)) << "what is sound is kept";
  // All 53 but stages 1 and 4.
  EXPECT_EQ(stagesAt(STEP_MIKAIHO).size(), 51u);
  EXPECT_EQ(progress().getAnsStat(2), 0);
  EXPECT_EQ(progress().lastStageNo(), 1);
  EXPECT_EQ(progress().soundBgmStat(), 1);
  EXPECT_EQ(game().soundMaster->bgmVol(), 1);
  EXPECT_EQ(game().soundMaster->seVol(), 1);
  EXPECT_EQ(tables().getWriteSpeed(), 1);
  // The saved hints were a plain string, so this shows that a change writes a complete row again.
  progress().setHintKaihoFlg(2, 1);
  progress().playLoop();
  play("expect-saved hintStats[2] [,1,0,0]");
}

TEST_F(ProgressTest, ProTakesItsOffsetsFromTheDisplay) {
  boot();
  const std::array<int, 4> cases[] = {
      {640, 1120, 0, 0}, {641, 1121, 0, 0}, {700, 1201, 30, 40}, {999, 1400, 120, 75}};
  for (const auto& [width, height, x, y] : cases) {
    game().displayWidth = width;
    game().displayHeight = height;
    // A new Pro is made for each check, after the display's size has been set.
    EXPECT_EQ(Pro(game()).dispCorrectionX, x);
    EXPECT_EQ(Pro(game()).dispCorrectionY, y);
  }
}

}  // namespace
}  // namespace tovra::test
