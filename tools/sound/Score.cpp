/*
 * Works out how long a score in ABC notation lasts by counting the bars of each voice and
 * multiplying by the length of a bar. It refuses what would make that count wrong, such as repeats
 * or voices of unequal length.
 */
#include "sound/Score.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tovra::sound {

Score readScore(const std::string& abc) {
  Score score;
  double beats = 0, beatUnit = 0, pulse = 0, pulseUnit = 0, pulsesPerMinute = 0;
  int voice = 0, metres = 0, tempos = 0;
  std::map<int, long> bars;
  std::istringstream lines(abc);
  for (std::string line; std::getline(lines, line);) {
    // Each pattern is tried on every line, and one that does not match leaves its variable as it
    // was.
    std::sscanf(line.c_str(), "%% level %lf", &score.level);
    std::sscanf(line.c_str(), "%% volume %lf", &score.volume);
    std::sscanf(line.c_str(), "V:%d", &voice);
    metres += std::sscanf(line.c_str(), "M:%lf/%lf", &beats, &beatUnit) == 2;
    tempos += std::sscanf(line.c_str(), "Q:%lf/%lf=%lf", &pulse, &pulseUnit, &pulsesPerMinute) == 3;
    // Cut before bars are counted, so that a '|' or ':' in a comment does no harm.
    const std::string music = line.substr(0, line.find('%'));
    if (music.find('|') == std::string::npos) continue;
    if (music.find(':') != std::string::npos)
      throw std::runtime_error("a repeat or an inline field: " + line);
    bars[voice] += std::ranges::count(music, '|');
  }
  if (metres != 1 || tempos != 1 || bars.empty())
    throw std::runtime_error("a score needs one M:, one Q: and bars");
  const long length = bars.begin()->second;
  for (const auto& [number, count] : bars) {
    if (count == length) continue;
    throw std::runtime_error("voice " + std::to_string(number) + " has " + std::to_string(count) +
                             " bars, not " + std::to_string(length));
  }
  // Eight bars of 3/4 at 1/4=90 are 8 * .75 / .25 = 24 beats, or 16 seconds.
  score.seconds = length * (beats / beatUnit) / (pulse / pulseUnit) * 60 / pulsesPerMinute;
  return score;
}

}  // namespace tovra::sound
