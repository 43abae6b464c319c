/*
 * Cuts a stage's rows into sections, and a row's tag cell into items and their values.
 */
#include "game/scene/play/Scenario.h"

#include <algorithm>

namespace tovra {
namespace {

bool endsSection(const ScenarioRow& row) {
  return row.tag == "end" || row == ScenarioRow{kUnusedCell, kUnusedCell, kUnusedCell};
}

}  // namespace

std::span<const ScenarioRow> findSection(std::span<const ScenarioRow> rows, std::string_view sectionTag) {
  const auto first = std::ranges::find_if(
      rows, [&](const ScenarioRow& row) { return row.tag.find(sectionTag) != std::string::npos; });
  // Without a match, first is already the end, so the span is empty. The closing row is left out.
  return {first, std::find_if(first, rows.end(), endsSection)};
}

std::vector<std::string_view> tagsOf(std::string_view cell) {
  std::vector<std::string_view> items;
  if (cell == kUnusedCell) return items;
  for (std::size_t from = 0; from < cell.size();) {
    // The last item has no comma and runs to the end; "a,,b" gives an empty middle item, "a," only
    // "a".
    const std::size_t to = std::min(cell.find(',', from), cell.size());
    items.push_back(cell.substr(from, to - from));
    from = to + 1;
  }
  return items;
}

std::optional<std::string> valueAfter(std::string_view item, std::string_view tag) {
  const auto at = item.find(tag);
  if (at == std::string_view::npos) return std::nullopt;
  return std::string(item.substr(at + tag.size()));
}

}  // namespace tovra
