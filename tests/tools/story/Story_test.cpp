/*
 * Feeds small screenplays to the story tool and checks the tables it writes and the mistakes it
 * names. Some tests parse a text directly, while the fixture lays out a folder of assets with a
 * stage list and shared name plates, which `load` reads as a whole. The table tests then compare
 * the scenario, colour and hint tables made from the same loaded stages.
 */
#include "story/Story.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "game/data/TextTable.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/TempFolder.h"

namespace tovra::story {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(StoryFormat, NamesTheLineOfEachMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"A: a", "1: text before"},
      {"[scenario_7]\nA: a", "1: unknown section"},
      {"[talk_1_1]\nA: a\n[talk_1_1]\nA: a", "3: [talk_1_1] is given twice"},
      {"[talk_1_10]\nA: a\n[talk_1_1]\nA: a", "3: [talk_1_1] must stand above"},
      {"[talk_1_1]\n{item_1}", "1: [talk_1_1] must start"},
      {"[talk_1_1]\nA: a\n{item_1}\nA: b", "4: a row after an item row"},
      {"[talk_1_1]\nA: a {item_1}", "2: an item tag needs"},
      {"[talk_1_1]\nA: a\n{itemUse_1, item_2}", "3: an item tag needs"},
      {"[talk_1_1]\nA: a\n{darkStart}", "3: no row follows"},
      {"[talk_1_1]\nA: a\nno speaker", "3: expected"},
      {"[talk_1_1]\nA: a {fade_disp_3_1}", "2: unknown tag"},
      {"[talk_1_1]\nA: a {darkStart", "2: tags close a line"},
      {"[talk_1_1]\nA: a {impWord_b}", "2: the row lacks"},
      {"[talk_1_1]\nA: a＠b\n  c", "2: a row has two lines"},
      {"[talk_1_1]\nA: a\tb", "2: a tab"},
      {"[hints]\na: 1\nb: 2\nc: 3\nd: 4", "5: more than three"},
      {"[speakers]\nA: 8", "2: a plate is"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { parse(mistake.first, "f"); },
                ThrowsMessage<Error>(HasSubstr(std::string("f:") + mistake.second)));
  }
}

class StoryTest : public ::testing::Test {
 protected:
  StoryTest() {
    // A stage's folder is made of its number in two digits and its tag in lower case, so stage 2
    // is `02_ed_neko`.
    write("textfile/stageData.txt", "kanriNo\ttag\ttitle\n1\tKAKERA01\ta b\n2\tED_NEKO\tc\n");
    write("stages/speakers.txt", "[speakers]\nネコ: 6\nママ: 4\nパパ: 3\n");
  }

  void write(const std::string& name, std::string_view text) {
    const std::filesystem::path path = assets.path() + "/" + name;
    std::filesystem::create_directories(path.parent_path());
    // A failure here returns from this helper only, and the caller goes on.
    ASSERT_TRUE(rt::files::write(path, text));
  }

  rt::TempFolder assets;
};

TEST_F(StoryTest, JoinsAScreenplayIntoTheGamesTables) {
  write("stages/02_ed_neko/story.txt",
        "# note\r\n[scenario_1]\r\n{fade_disp_1_2}\r\n少女: 時は 3:00 # aside\r\n　　です {SE_BELL}\r\n"
        "> 静か。\nネコ：やあ\n\n[talk_1_1]\nママ: はい\n{itemUse_1}\n{item_2}\n"
        "[hints]\n題: 一\n  二\n[speakers]\nママ: 5\n");
  const auto stages = load(assets.path());
  EXPECT_EQ(stages[1].script.section("scenario_1")->rows[1].line, 6);

  std::string text = scenarioTable(stages);
  // The table is written with `\n`, but the reader is given rows that end in `\r`.
  std::ranges::replace(text, '\n', '\r');
  const TextTable table(text);
  std::vector<std::string> rows;
  for (int row = 0; row < table.rowCount(); ++row) {
    EXPECT_EQ(table.cellCount(row), 12);
    rows.push_back(table.cell(row, 5) + "|" + table.cell(row, 6) + "|" + table.cell(row, 7));
  }
  // Tags before a row and at its end join in one cell, continuation lines join with `@` and lose
  // their indent, and the colon in 3:00 does not split the text. Each item tag gets a row, each
  // section closes with `end`, and `+` fills an empty cell.
  EXPECT_THAT(rows, ElementsAre("タグ|名前|本文", "ED_NEKO|+|+",
                                "scenario_1,fade_disp_1_2,SE_BELL|少女|時は 3:00@です", "+|空白|静か。",
                                "+|ネコ|やあ", "end|+|+", "talk_1_1|ママ|はい", "itemUse_1|空白|　",
                                "item_2|空白|　", "end|+|+", "+|+|+"));
  EXPECT_EQ(table.cell(1, 1) + table.cell(1, 9) + table.cell(2, 9), "TESTKAKERA01+");

  // The stage's own plate 5 for ママ replaces the shared 4, while ネコ keeps the shared 6. パパ never
  // speaks here and gets no row.
  EXPECT_THAT(colorTable(stages),
              ::testing::EndsWith("カラー\nED_NEKO\tママ\t5\t#3F7E9C\nED_NEKO\tネコ\t6\t#444444\n"));
  // There is room for three hints, so one hint leaves four cells of `none`. A stage without a
  // story still gets its row, with a count of 0.
  EXPECT_THAT(hintTable(stages),
              HasSubstr("\nED_NEKO\t1\t題\t一@二\tnone\tnone\tnone\tnone\nKAKERA01\t0\tnone"));
}

TEST_F(StoryTest, ReportsEveryStageThatIsWrong) {
  write("stages/01_kakera01/story.txt", "[scenario_1]\n少年: a\n旅人: b\n");
  write("stages/2_ed_neko/story.txt", "");
  // One exception must carry both mistakes, so loading goes on past the first bad stage. 少年 needs
  // no plate, and the second folder lacks the leading zero.
  EXPECT_THAT([&] { load(assets.path()); }, ThrowsMessage<Error>(::testing::AllOf(
                                                HasSubstr("01_kakera01/story.txt:3: 旅人 has no name plate"),
                                                HasSubstr("2_ed_neko/story.txt:1: its folder"))));
}

}  // namespace
}  // namespace tovra::story
