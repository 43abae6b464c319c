#include "game/scene/play/Scenario.h"

#include <algorithm>

namespace tovra {
namespace {

constexpr char kUnused[] = "+";

bool endsSection(const ScenarioRow& row) {
  return row.tag == "end" || row == ScenarioRow{kUnused, kUnused, kUnused};
}

}  // namespace

std::span<const ScenarioRow> findSection(std::span<const ScenarioRow> rows, std::string_view sectionTag) {
  const auto first = std::ranges::find_if(
      rows, [&](const ScenarioRow& row) { return row.tag.find(sectionTag) != std::string::npos; });
  return {first, std::find_if(first, rows.end(), endsSection)};
}

std::vector<std::string_view> tagsOf(const ScenarioRow& row) {
  std::vector<std::string_view> items;
  if (row.tag == kUnused) return items;
  const std::string_view cell = row.tag;
  for (std::size_t from = 0; from < cell.size();) {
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
