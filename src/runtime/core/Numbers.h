// The one set of conversions between text, reals and whole numbers.
#pragma once

#include <string>
#include <string_view>

namespace rt {

/// The number that the whole text spells (decimal, or hexadecimal after "0x"), else 0.
double toNumber(std::string_view text);

/// Truncates toward zero and saturates; NaN gives 0.
int toInt(double value);
int toInt(std::string_view text);

/// The shortest text that reads back as the same number: "100", "0.5".
std::string toText(double value);

/// Moves `value` by `step` toward `goal` and stops there. Rounding never costs an extra step, so a fade
/// by 0.05 takes 20 frames.
double approach(double value, double goal, double step);

}  // namespace rt
