// A tab-separated data file as rows of text cells. Row 0 is the header line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovra {

/// Splits the text, and stops before the first empty piece.
std::vector<std::string> piecesBeforeGap(std::string_view text, char separator);

class TextTable {
 public:
  TextTable() = default;
  /// Lines are parted by carriage returns. An empty cell ends its row, and an empty line ends the table.
  explicit TextTable(std::string_view text);

  int rowCount() const { return static_cast<int>(rows_.size()); }
  /// Outside the table there are no cells, and a cell is "" or 0.
  int cellCount(int row) const;
  const std::string& cell(int row, int column) const;
  int number(int row, int column) const;

 private:
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace tovra
