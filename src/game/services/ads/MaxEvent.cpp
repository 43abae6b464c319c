/*
 * Turns a status code and its detail text into a MaxEvent. The detail is tidied around its commas
 * and split into items, and a table of keys with member pointers decides which field takes the
 * rest of each item. The named banner positions are defined here as well.
 */
#include "game/services/ads/MaxEvent.h"

#include "game/services/Texts.h"

namespace tovra {
namespace {

constexpr std::pair<std::string_view, std::string MaxEvent::*> kKeys[] = {
    {"AdUnitID:", &MaxEvent::adUnitID},        {"AdNetworkName:", &MaxEvent::adNetworkName},
    {"Placement:", &MaxEvent::placement},      {"CreativeId:", &MaxEvent::creativeId},
    {"DspName:", &MaxEvent::dspName},          {"ErrorCode:", &MaxEvent::errorCode},
    {"ErrorMessage:", &MaxEvent::errorMessage}};

bool isBlank(char c) { return texts::contains(" \t\n\r\f\v", {&c, 1}); }

/// Blanks anywhere else belong to the values.
std::string withoutBlanksAtCommas(std::string_view detail) {
  // For example, "a , b c" becomes "a,b c": the comma removes the blank before it, and the blank
  // after it is skipped.
  std::string tight;
  for (const char c : detail) {
    while (c == ',' && !tight.empty() && isBlank(tight.back())) tight.pop_back();
    if (!isBlank(c) || !tight.ends_with(',')) tight += c;
  }
  return tight;
}

}  // namespace

MaxEvent MaxEvent::fromStatus(std::string code, std::string_view detail) {
  MaxEvent event{std::move(code)};
  for (const std::string& item : texts::splitList(withoutBlanksAtCommas(detail))) {
    for (const auto& [key, field] : kKeys) {
      // Each key is tried on a fresh copy of the item, so "ErrorCode:204" stores "204". An item
      // without a known key sets nothing, and a repeated key leaves its last value.
      if (std::string value = item; texts::replaceFirst(value, key, "")) event.*field = value;
    }
  }
  return event;
}

// The constexpr constructor lets these be set up at compile time, so static initialisers in other
// source files can already use them.
const MaxAdViewPosition MaxAdViewPosition::TOP_LEFT{"top_left"};
const MaxAdViewPosition MaxAdViewPosition::TOP_CENTER{"top_center"};
const MaxAdViewPosition MaxAdViewPosition::TOP_RIGHT{"top_right"};
const MaxAdViewPosition MaxAdViewPosition::CENTER_LEFT{"center_left"};
const MaxAdViewPosition MaxAdViewPosition::CENTERED{"centered"};
const MaxAdViewPosition MaxAdViewPosition::CENTER_RIGHT{"center_right"};
const MaxAdViewPosition MaxAdViewPosition::BOTTOM_LEFT{"bottom_left"};
const MaxAdViewPosition MaxAdViewPosition::BOTTOM_CENTER{"bottom_center"};
const MaxAdViewPosition MaxAdViewPosition::BOTTOM_RIGHT{"bottom_right"};

}  // namespace tovra
