/*
 * Checks the text tables that drive the stages, first on hand-made text and then through the
 * game's own lookups. The parser test needs no game. The others start one with boot or launch and
 * ask tables() by stage number or tag, some after replacing a file with ship or removing it with
 * unship. Replacements come before boot, so the lookups answer from the replaced text. The last
 * two tests cover lookups made too early and a missing stage table, and how each affects the saved
 * progress.
 */
#include "game/data/DataTest.h"

namespace tovra::test {
namespace {

using ::testing::ElementsAre;

TEST(TextTable, CutsRowsAtAnEmptyCellAndEndsAtAnEmptyLine) {
  // The leading return and blank are dropped, so row 0 is "head", " a ", "7 ", and inner blanks
  // survive. Row 1 stops at its empty second cell and keeps one cell. Row 2 begins with an empty
  // cell and row 3 holds blanks only, yet both count as rows. "last" is row 4, and the empty line
  // after it ends the table, which gives five rows.
  const TextTable table("\r head\t a \t7 \rone\t\tlost\r\tlost\r   \rlast\r\rlost");
  ASSERT_EQ(table.rowCount(), 5);
  EXPECT_EQ(table.cell(0, 0), "head");
  EXPECT_EQ(table.cell(0, 1), " a ");
  EXPECT_EQ(table.number(0, 2), 7);
  EXPECT_THAT((std::vector{table.cellCount(1), table.cellCount(2), table.cellCount(3)}),
              ElementsAre(1, 0, 0));
  EXPECT_EQ(table.cell(4, 0), "last");
  // The joined string is empty only if each lookup is: past the last row, before the first, in a
  // cell that was cut off, and at a negative column.
  EXPECT_EQ(table.cell(5, 0) + table.cell(-1, 0) + table.cell(1, 2) + table.cell(1, -1), "");
}

TEST_F(DataTest, AnswersFromTheShippedTables) {
  boot();
  EXPECT_EQ(tables().getStageTagToNo("KAKERA01"), Pro::STAGE_KAKERA01);
  EXPECT_EQ(tables().getStageTagToNo("tag"), 0);
  EXPECT_EQ(tables().getStageKakeraName(10), "ハッピーな折り紙の記憶");
  EXPECT_EQ(tables().getStageAfterBGM(18), "BGM_NEKO_AFTER");
  EXPECT_EQ(tables().getStageTitle(54) + tables().getStageTag(-1), "");
  EXPECT_EQ(tables().getMapPinX(10), 320);
  EXPECT_EQ(tables().getMapPinY(11), 0);
  EXPECT_EQ(tables().getItemName("DOLL", 3), "マジックハンド");
  EXPECT_EQ(tables().getItemName("CHARM", 1), "none");
  EXPECT_EQ(
      tables().getItemName("DOLL", 0) + tables().getItemName("DOLL", 11) + tables().getItemName("itemTag", 1),
      "");
}

TEST_F(DataTest, TheShippedTablesAgreeWithTheGame) {
  boot();
  const auto fragments = stagesWhere([](int stageNo) { return tables().getStageIsSub(stageNo); });
  EXPECT_THAT(fragments, ::testing::UnorderedElementsAreArray(Pro::KAKERA_STAGES));
  std::set<int> fragmentPlaces;
  // The set removes duplicates and sorts, so the match with 1 to 9 proves that each place has a
  // fragment stage and that no stage lies elsewhere.
  for (const int stageNo : fragments) fragmentPlaces.insert(tables().getStageMapNo(stageNo));
  EXPECT_THAT(fragmentPlaces, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));

  for (int stageNo = 1; stageNo <= Pro::STAGE_MAX; ++stageNo) {
    const std::string tag = tables().getStageTag(stageNo);
    SCOPED_TRACE(tag);
    EXPECT_EQ(tables().getSaveKanriNo(stageNo), stageNo);
    // A row that is too short would answer an empty string here, while an unused slot answers
    // "none" and passes.
    EXPECT_NE(tables().getItemName(tag, Pro::ITEM_TYPE_MAX), "");
    EXPECT_NE(tables().getStageHintText(stageNo, Tables::HINT_MAX), "");
    EXPECT_EQ(tables().getStageScenario(stageNo).at(1).tag, tag);
  }
}

TEST_F(DataTest, ReadsAStagesOwnGroupOfTheScenario) {
  // Groups are four columns wide and are found by the tag in the second row, not by stage number.
  // DOLL stands there twice, and stage 2 must take the later group, at column 9. CHARM at column 5
  // serves stage 3.
  ship("textfile/scenarioData.txt",
       "c\tt\tn\tb\tc\tt\tn\tb\tc\tt\tn\tb\r\n"
       "+\tDOLL\t+\t+\t+\tCHARM\t+\t+\t+\tDOLL\t+\t+\n"
       "+\t+\t+\t+\t+\ttalk_2_10\tA\ta\t+\ttalk_1_3,SE_X\tB\tb\r\n"
       "+\tscenario_3\t+\t+\t+\t+\t+\t+\t+\t+\t+\t+\n"
       "+\t+\t+\t+\t+\tscenario_3\t+\t+\t+\t+\t+\t+\n");
  boot();
  const std::vector<ScenarioRow> doll = {
      {"t", "n", "b"}, {"DOLL", "+", "+"}, {"talk_1_3,SE_X", "B", "b"}, {"+", "+", "+"}};
  EXPECT_EQ(tables().getStageScenario(2), doll);
  EXPECT_EQ(tables().getStageScenario(1).at(0), (ScenarioRow{"c", "t", "n"}));
  // The argument 1 selects "talk_1_3", whose last number is the answer, cut off before ",SE_X".
  // Stage 3 shows that two digits, as in "talk_2_10", are read whole, and 0 means no such talk.
  EXPECT_EQ(tables().isTalkNumCheck(2, 1), 3);
  EXPECT_EQ(tables().isTalkNumCheck(2, 2), 0);
  EXPECT_EQ(tables().isTalkNumCheck(3, 2), 10);
  // The "scenario_3" in the first DOLL group must not count for stage 2, which reads the later
  // group.
  EXPECT_FALSE(tables().isScenario3Check(2));
  EXPECT_TRUE(tables().isScenario3Check(3));
}

TEST_F(DataTest, TheFirstSpeakerRowAndTheLastHintRowWin) {
  ship("textfile/colorData.txt",
       "h\nDOLL\t少女\t5\t#555555\nDOLL\tママ\t4\t#9C984D\nDOLL\tママ\t3\t#333333\n");
  ship("textfile/hintData.txt", "h\nDOLL\t1\tlost\tlost\nDOLL\t2\tt1\th1\tt2\th@2\n");
  boot();
  // The row says 5 but the answer is 1, so this speaker's number does not come from the table.
  // With an empty tag it is 7.
  EXPECT_EQ(tables().getCharFukidashiNo("少女", "DOLL"), 1);
  EXPECT_EQ(tables().getCharFukidashiNo("少女", ""), 7);
  EXPECT_EQ(tables().getCharFukidashiNo("ママ", "DOLL"), 4);
  EXPECT_EQ(tables().getCharColorCode("ママ", "DOLL"), "#9C984D");
  EXPECT_EQ(tables().getCharColorCode("ママ", "CHARM"), "#776969");
  EXPECT_EQ(tables().getHintNum(2), 2);
  EXPECT_EQ(tables().getStageHintTitle(2, 2) + tables().getStageHintText(2, 2), "t2h@2");
  EXPECT_EQ(tables().getHintNum(3), 0);
}

TEST_F(DataTest, ALookupThatComesTooEarlyDoesNotSpoilTheTable) {
  launch();
  // If this empty answer were remembered, the same question would still fail once the table has
  // arrived.
  EXPECT_EQ(tables().getStageTag(2), "");
  play("expect-saved initialReleaseFlg none");
  frames();
  EXPECT_EQ(tables().getStageTag(2), "DOLL");
  EXPECT_EQ(progress().getStageStat(1), Tables::STEP_TAIKI);
}

TEST_F(DataTest, AMissingStageTableIsReportedAndCostsNoProgress) {
  boot();
  progress().testResetData(10);
  const std::string steps = play("saved stageStats");

  unship("textfile/stageData.txt");
  boot();
  EXPECT_THAT(missingAssets, ::testing::Contains(::testing::HasSubstr("stageData.txt")));
  // Without the stage table these changes must not reach the saved progress. They touch stage 1 so
  // that a leak would show up against the steps recorded earlier and against stage 10 as the last
  // one.
  progress().changedStageStat(1, Tables::STEP_CLEAR_TAIKI);
  progress().setStageSelectNo(1);
  progress().playLoop();

  missingAssets.clear();
  start();
  EXPECT_EQ(play("saved stageStats\n saved lastStageNo"), steps + "10\n");
}

}  // namespace
}  // namespace tovra::test
