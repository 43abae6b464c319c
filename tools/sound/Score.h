// What has to be known of an ABC score to turn a performance of it into a loop.
#pragma once

#include <string>

namespace tovra::sound {

struct Score {
  double seconds = 0;  ///< from the first bar line to the last
  double level = -26;  ///< of the whole piece as heard, in dB
  double volume = 1;   ///< at which the sound table plays it
};

/// The score keeps one metre and one tempo, and writes its repeats out. Throws a std::runtime_error if it
/// does not, or if its voices differ in length.
Score readScore(const std::string& abc);

}  // namespace tovra::sound
