/*
 * Converts text to numbers and back without regard to the locale, and gives 0 for what it cannot
 * read rather than failing.
 */
#include "runtime/core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace rt {

double toNumber(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return 0;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // `from_chars` accepts neither a leading plus nor the "0x" prefix, so both are removed first:
  // "+0x1F" is read as "1F" and gives 31.
  if (text.starts_with('+')) text.remove_prefix(1);

  const bool hex = text.starts_with("0x") || text.starts_with("0X");
  if (hex) text.remove_prefix(2);
  double value = 0;
  const char* end = text.data() + text.size();
  const auto result =
      std::from_chars(text.data(), end, value, hex ? std::chars_format::hex : std::chars_format::general);
  // Trailing characters spoil the whole, so "12px" gives 0, not 12. The last test turns away "inf"
  // and "nan", which `from_chars` does accept.
  return result.ec == std::errc{} && result.ptr == end && std::isfinite(value) ? value : 0;
}

int toInt(double value) {
  // NaN is caught first, because it would pass through the clamp, and casting it to int is
  // undefined.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int toInt(std::string_view text) { return toInt(toNumber(text)); }

std::string toText(double value) {
  // Negative zero also ends here, and so loses its sign.
  if (value == 0) return "0";
  const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
  char buffer[64];
  const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                    plain ? std::chars_format::fixed : std::chars_format::scientific);
  return {buffer, result.ptr};
}

double approach(double value, double goal, double step) {
  constexpr double kRoundingSlack = 1e-9;
  // After 19 steps of 0.05 from 1 toward 0, rounding may leave slightly more than 0.05; the slack
  // still lets the 20th step land exactly on the goal.
  if (std::abs(goal - value) <= step + kRoundingSlack) return goal;
  return value < goal ? value + step : value - step;
}

}  // namespace rt
