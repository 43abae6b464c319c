/*
 * Lays out checked stages as the text of three tab-separated tables. The scenario table sets the
 * stages side by side, four columns each, and fills the shorter ones up; the other two run
 * downwards, by speaker and by stage. All three put the stages in the same order. Nothing is
 * escaped here, so the cells must hold no tabs or line ends.
 */
#include <algorithm>
#include <array>

#include "game/data/Tables.h"
#include "story/Story.h"

namespace tovra::story {
namespace {

using Cells = std::vector<std::string>;

/// The colour in the log of each name plate, from plate 1 on.
constexpr std::array kPlateColours = {
    Tables::MAIN_CHARACTER_COLOR_CODE, Tables::PARTNER_COLOR_CODE, "#006D5B", "#9C984D", "#3F7E9C", "#444444",
    Tables::DEFAULT_COLOR_CODE};

// Each cell brings a separator, and the last one is taken off again.
std::string joined(const Cells& cells, char separator) {
  std::string text;
  for (const std::string& cell : cells) text += cell + separator;
  if (!text.empty()) text.pop_back();
  return text;
}

std::string line(const Cells& cells) { return joined(cells, '\t') + "\n"; }

/// The tables list the story in order, and then the fragment stages by tag.
std::vector<Stage> inTableOrder(std::vector<Stage> stages) {
  // Every ordinary stage has the same empty key, so the stable sort keeps their order and puts
  // them before the fragments.
  std::ranges::stable_sort(
      stages, {}, [](const Stage& stage) { return stage.tag.starts_with("KAKERA") ? stage.tag : ""; });
  return stages;
}

const ScenarioRow kFiller = {"+", "+", "+"};

// Two heading rows, then each section closed by an "end" row, then one filler row, which even the
// tallest block keeps.
std::vector<ScenarioRow> block(const std::string& stageTag, const Script& script) {
  std::vector<ScenarioRow> rows = {{"タグ", "名前", "本文"}, {stageTag, "+", "+"}};
  for (const Section& section : script.sections) {
    for (const Row& row : section.rows) {
      Cells tags = row.tags;
      // A section is marked only by its name as the first tag of its first row: "talk_clear,a,b".
      // The test compares addresses, so the loop must not copy the rows.
      if (&row == &section.rows.front()) tags.insert(tags.begin(), section.name);
      rows.push_back({tags.empty() ? "+" : joined(tags, ','), row.speaker, row.text});
    }
    rows.push_back({"end", "+", "+"});
  }
  rows.push_back(kFiller);
  return rows;
}

}  // namespace

std::string scenarioTable(const std::vector<Stage>& stages) {
  // The first group is no stage: it is what a lookup of an unknown tag falls back on.
  std::vector<std::vector<ScenarioRow>> blocks = {block("TEST", {})};
  for (const Stage& stage : inTableOrder(stages)) blocks.push_back(block(stage.tag, stage.script));
  std::size_t height = 0;
  for (const auto& rows : blocks) height = std::max(height, rows.size());

  std::string table;
  // The table is written row by row, though each block runs down its own columns.
  for (std::size_t y = 0; y < height; ++y) {
    Cells cells;
    for (const auto& rows : blocks) {
      const ScenarioRow& row = y < rows.size() ? rows[y] : kFiller;
      cells.insert(cells.end(), {y == 0 ? "コメント" : "+", row.tag, row.name, row.text});
    }
    table += line(cells);
  }
  return table;
}

std::string colorTable(const std::vector<Stage>& stages) {
  std::string table = line({"ステージ", "名前", "吹き出し番号", "ログカラー"});
  for (const Stage& stage : inTableOrder(stages)) {
    for (const auto& [name, plate] : stage.script.speakers) {
      // Plates count from 1 and the array from 0; at() throws for a plate outside 1 to 7.
      table += line({stage.tag, name, std::to_string(plate), kPlateColours.at(plate - 1)});
    }
  }
  return table;
}

std::string hintTable(const std::vector<Stage>& stages) {
  const Cells header = {"hintTag",    "hintNum", "hintTitle1", "hint1",
                        "hintTitle2", "hint2",   "hintTitle3", "hint3"};
  std::string table = line(header);
  for (const Stage& stage : inTableOrder(stages)) {
    Cells cells = {stage.tag, std::to_string(stage.script.hints.size())};
    for (const Hint& hint : stage.script.hints) cells.insert(cells.end(), {hint.title, hint.text});
    // A stage with one hint fills 4 of the 8 cells and gets four times "none". A stage without
    // hints still has its row, with the number 0.
    cells.resize(header.size(), "none");
    table += line(cells);
  }
  return table;
}

}  // namespace tovra::story
