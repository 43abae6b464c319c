/*
 * Cuts text into rows at carriage returns and rows into cells at tabs, then answers lookups by row
 * and column. Numbers are read through cell, so they share its bounds check.
 */
#include "game/data/TextTable.h"

#include "game/toolkit/MyUtil.h"
#include "runtime/core/Numbers.h"

namespace tovra {

std::vector<std::string> piecesBeforeGap(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // With a tab as separator, "a\tb\t\tc" gives "a" and "b", and text that begins with the
  // separator gives nothing.
  while (!text.empty() && text.front() != separator) {
    pieces.emplace_back(text.substr(0, text.find(separator)));
    // The last piece has no separator behind it, so its size plus one would overrun the text
    // without the min.
    text.remove_prefix(std::min(text.size(), pieces.back().size() + 1));
  }
  return pieces;
}

TextTable::TextTable(std::string_view text) {
  for (const std::string& line : piecesBeforeGap(MyUtil::trim(text), '\r')) {
    rows_.push_back(piecesBeforeGap(MyUtil::trim(line), '\t'));
  }
}

int TextTable::cellCount(int row) const {
  return row >= 0 && row < rowCount() ? static_cast<int>(rows_[row].size()) : 0;
}

const std::string& TextTable::cell(int row, int column) const {
  static const std::string outside;
  return column >= 0 && column < cellCount(row) ? rows_[row][column] : outside;
}

int TextTable::number(int row, int column) const { return rt::toInt(cell(row, column)); }

}  // namespace tovra
