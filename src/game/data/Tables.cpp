/*
 * Answers look-ups about stages, scenarios, items, places, speakers and hints from text tables.
 * Each table is parsed when it is first asked for after its file has loaded, and is then kept. In
 * the stage and map tables the stage or place number is itself the row, below a header in row 0;
 * the others are searched by the stage's tag. Parsing the stage table also makes the save manager
 * load its progress, so a simple stage look-up can set that off.
 */
#include "game/data/Tables.h"

#include "game/data/Pro.h"
#include "game/data/SaveDataManager.h"
#include "game/data/TextManager.h"
#include "game/shell/Main.h"

namespace tovra {
namespace {

enum StageColumn {
  STAGE_SAVE_NO,
  STAGE_TAG,
  STAGE_TITLE,
  STAGE_KAKERA_NAME,
  STAGE_MAIN_BGM,
  STAGE_AFTER_BGM,
  STAGE_BOX_OPEN_SE,
  STAGE_MAP_NO,
  STAGE_IS_KEY,
  STAGE_KAIHO_CONDITION,
};
enum ItemColumn { ITEM_TAG = 0, ITEM_NO_BASE = 1 };
enum MapColumn { MAP_SAVE_NO, MAP_TAG, MAP_NAME, MAP_PIN_X, MAP_PIN_Y };
enum ColorColumn { COLOR_STAGE_TAG, COLOR_CHAR_NAME, COLOR_FUKIDASHI_NO, COLOR_LOG_CODE };
enum HintColumn { HINT_TAG, HINT_NUM };

// Handed on to `cell` and `number` as it is, so both must read row -1 as absent.
constexpr int kNoRow = -1;
/// The row of the scenario table that names each group's stage.
constexpr int kGroupTagRow = 1;

/// A file that has not loaded stays unparsed, and reads as empty until it has.
const TextTable& parsed(std::optional<TextTable>& table, std::string_view fileName) {
  static const TextTable empty;
  if (!table && game().textManager && game().textManager->isLoaded(fileName)) {
    table.emplace(game().textManager->getLoadText(fileName));
  }
  return table ? *table : empty;
}

/// The header is never an answer.
int firstRowWith(const TextTable& table, int column, std::string_view text) {
  for (int row = 1; row < table.rowCount(); ++row) {
    if (table.cell(row, column) == text) return row;
  }
  return kNoRow;
}

}  // namespace

const TextTable& Tables::stages() {
  if (stageDatas) return *stageDatas;
  const TextTable& table = parsed(stageDatas, "stageData.txt");
  // The table is set before this call: `addToPlayData` asks for save numbers and so comes back
  // into `stages`, which must then return at its first line.
  if (stageDatas) game().saveDataManager->addToPlayData();
  return table;
}

const TextTable& Tables::scenario() { return parsed(scenarioDatas, "scenarioData.txt"); }

const TextTable& Tables::places() { return parsed(mapDatas, "mapData.txt"); }

const TextTable& Tables::hints() { return parsed(hintDatas, "hintData.txt"); }

int Tables::getSaveKanriNo(int stageNo) { return stages().number(stageNo, STAGE_SAVE_NO); }

std::string Tables::getStageTag(int stageNo) { return stages().cell(stageNo, STAGE_TAG); }

std::string Tables::getStageTitle(int stageNo) { return stages().cell(stageNo, STAGE_TITLE); }

std::string Tables::getStageKakeraName(int stageNo) { return stages().cell(stageNo, STAGE_KAKERA_NAME); }

std::string Tables::getStageMainBGM(int stageNo) { return stages().cell(stageNo, STAGE_MAIN_BGM); }

std::string Tables::getStageAfterBGM(int stageNo) { return stages().cell(stageNo, STAGE_AFTER_BGM); }

std::string Tables::getStageHakoOpenSE(int stageNo) { return stages().cell(stageNo, STAGE_BOX_OPEN_SE); }

int Tables::getStageMapNo(int stageNo) { return stages().number(stageNo, STAGE_MAP_NO); }

bool Tables::getStageIsKey(int stageNo) {
  return StageKind{stages().number(stageNo, STAGE_IS_KEY)} == STAGE_STAT_KEY;
}

bool Tables::getStageIsSub(int stageNo) {
  return StageKind{stages().number(stageNo, STAGE_IS_KEY)} == STAGE_STAT_SUB;
}

std::string Tables::getStageKaihoCondiStage(int stageNo) {
  return stages().cell(stageNo, STAGE_KAIHO_CONDITION);
}

int Tables::getStageTagToNo(std::string_view stageTag) {
  // The row found is the stage number; -1, for no row, becomes 0, which is no stage.
  return std::max(0, firstRowWith(stages(), STAGE_TAG, stageTag));
}

// Finds the first of a stage's three columns by its tag in row 1. The width comes from row 0, and
// the search starts from the right, so the rightmost of equal tags wins. Without a match the
// answer is 0, and callers read from there.
int Tables::scenarioColumn(int stageNo) {
  const std::string tag = stageNo == OPENING_STAGE_NO ? "OP" : getStageTag(stageNo);
  for (int column = scenario().cellCount(0) - 1; column > 0; --column) {
    if (scenario().cell(kGroupTagRow, column) == tag) return column;
  }
  return 0;
}

std::vector<ScenarioRow> Tables::getStageScenario(int stageNo) {
  const ScenarioRow last = {"+", "+", "+"};
  const int column = scenarioColumn(stageNo);
  const TextTable& table = scenario();
  std::vector<ScenarioRow> block;
  for (int row = 0; row < table.rowCount(); ++row) {
    block.push_back({table.cell(row, column), table.cell(row, column + 1), table.cell(row, column + 2)});
    // The closing row is part of the block; without one the block runs on to the end of the table.
    if (block.back() == last) break;
  }
  return block;
}

// Finds the tag as a part of a cell too, in the group's first column only, and also looks below
// the closing row.
bool Tables::scenarioHasTag(int stageNo, std::string_view tag) {
  const int column = scenarioColumn(stageNo);
  for (int row = 0; row < scenario().rowCount(); ++row) {
    if (scenario().cell(row, column).find(tag) != std::string::npos) return true;
  }
  return false;
}

bool Tables::isScenario3Check(int stageNo) { return scenarioHasTag(stageNo, "scenario_3"); }

int Tables::isTalkNumCheck(int stageNo, int clientNo) {
  const std::string prefix = "talk_" + std::to_string(clientNo) + "_";
  // Counts down from 10, because "talk_1_1" is also part of "talk_1_10", and the higher number
  // must be tried first. The result is the highest number and not a count: talks 1 and 3 alone
  // give 3.
  int talkNo = Pro::SCENARIO_TALK_MAX;
  while (talkNo > 0 && !scenarioHasTag(stageNo, prefix + std::to_string(talkNo))) --talkNo;
  return talkNo;
}

std::string Tables::getItemName(std::string_view stageTag, int itemNo) {
  // Item 1 stands in column 2, item 2 in column 3; a number of -1 would reach the tag's column.
  if (itemNo < 1 || itemNo > Pro::ITEM_TYPE_MAX) return "";
  const TextTable& items = parsed(itemDatas, "itemData.txt");
  return items.cell(firstRowWith(items, ITEM_TAG, stageTag), ITEM_NO_BASE + itemNo);
}

int Tables::getMapKanriNo(int mapNo) { return places().number(mapNo, MAP_SAVE_NO); }

std::string Tables::getMapTag(int mapNo) { return places().cell(mapNo, MAP_TAG); }

std::string Tables::getMapName(int mapNo) { return places().cell(mapNo, MAP_NAME); }

int Tables::getMapPinX(int mapNo) { return places().number(mapNo, MAP_PIN_X); }

int Tables::getMapPinY(int mapNo) { return places().number(mapNo, MAP_PIN_Y); }

Tables::Speaker Tables::speaker(std::string_view name, std::string_view stageTag) {
  const Speaker unknown = {DEFAULT_FUKIDASHI_NO, DEFAULT_COLOR_CODE};
  if (name.empty() || stageTag.empty()) return unknown;
  // Settled before the table is asked, so a row there for either of these two has no effect.
  if (name == MAIN_CHARACTER_NAME) return {MAIN_CHARACTER_FUKIDASHI_NO, MAIN_CHARACTER_COLOR_CODE};
  if (name == PARTNER_NAME) return {PARTNER_FUKIDASHI_NO, PARTNER_COLOR_CODE};

  const TextTable& colours = parsed(colorDatas, "colorData.txt");
  for (int row = 0; row < colours.rowCount(); ++row) {
    if (colours.cell(row, COLOR_STAGE_TAG) == stageTag && colours.cell(row, COLOR_CHAR_NAME) == name) {
      return {colours.number(row, COLOR_FUKIDASHI_NO), colours.cell(row, COLOR_LOG_CODE)};
    }
  }
  return unknown;
}

int Tables::getCharFukidashiNo(std::string_view name, std::string_view stageTag) {
  return speaker(name, stageTag).plate;
}

std::string Tables::getCharColorCode(std::string_view name, std::string_view stageTag) {
  return speaker(name, stageTag).colour;
}

int Tables::hintRow(int stageNo) {
  const std::string tag = getStageTag(stageNo);
  // From the bottom, so the last of equal tags wins; rows after 53 are not looked at.
  for (int row = Pro::STAGE_MAX; row >= 1; --row) {
    if (hints().cell(row, HINT_TAG) == tag) return row;
  }
  return kNoRow;
}

// Titles and texts alternate from column 2: hint 1 has columns 2 and 3, hint 2 has 4 and 5. Hint 0
// would hit the tag and the number of hints, hence the test.
std::string Tables::getStageHintTitle(int stageNo, int hintNo) {
  return hintNo < 1 ? "" : hints().cell(hintRow(stageNo), 2 * hintNo);
}

std::string Tables::getStageHintText(int stageNo, int hintNo) {
  return hintNo < 1 ? "" : hints().cell(hintRow(stageNo), 2 * hintNo + 1);
}

int Tables::getHintNum(int stageNo) { return hints().number(hintRow(stageNo), HINT_NUM); }

int Tables::getWriteSpeed() {
  const WriteSpeed speed = game().saveDataManager->writeSpeedStat();
  // The faster the text, the smaller the number: slow gives 2, normal 1, fastest 0.
  return speed == WriteSpeed::WRITE_SPEED_SLOW ? 2 : speed == WriteSpeed::WRITE_SPEED_FASTEST ? 0 : 1;
}

}  // namespace tovra
