// A stage's conversations as rows, and how sections and tags are found in them (docs/story-format.md).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Tables.h"

namespace tovra {

inline constexpr char TAG_SCENARIO_OPENING[] = "scenario_op";
inline constexpr char TAG_SCENARIO_0[] = "scenario_0";
inline constexpr char TAG_SCENARIO_1[] = "scenario_1";
inline constexpr char TAG_SCENARIO_2[] = "scenario_2";
inline constexpr char TAG_SCENARIO_3[] = "scenario_3";
inline constexpr char TAG_SCENARIO_4[] = "scenario_4";
inline constexpr char TAG_SCENARIO_5[] = "scenario_5";
inline constexpr char TAG_SCENARIO_6[] = "scenario_6";
inline constexpr char TAG_SCENARIO_CLEAR[] = "talk_clear";
// These three are followed by the talk's number.
inline constexpr char TAG_SCENARIO_HOST_TALK[] = "talk_0_";
inline constexpr char TAG_SCENARIO_CLIENT1_TALK[] = "talk_1_";
inline constexpr char TAG_SCENARIO_CLIENT2_TALK[] = "talk_2_";

/// What stands in a cell that has nothing to say, and the speaker of a row that nobody speaks.
inline constexpr char kUnusedCell[] = "+";
inline constexpr char kNoSpeaker[] = "空白";

/// The rows from the first whose tag cell contains `sectionTag` up to its "end", or failing that to the end
/// of the stage's rows. A section that does not exist has none.
std::span<const ScenarioRow> findSection(std::span<const ScenarioRow> rows, std::string_view sectionTag);

/// The items of a row's tag cell.
std::vector<std::string_view> tagsOf(std::string_view cell);

/// What follows `tag` in `item`, if it stands anywhere in it.
std::optional<std::string> valueAfter(std::string_view item, std::string_view tag);

}  // namespace tovra
