// The last steps that every sound goes through: closing its loop, setting its level and writing it out.
#pragma once

#include <string>
#include <vector>

namespace tovra::sound {

constexpr int kSampleRate = 44100;

constexpr std::size_t framesIn(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate + .5);
}

struct Wave {
  int channels = 1;
  std::vector<float> samples;  ///< the channels in turn
};

float peakOf(const std::vector<float>& samples);

/// The level, in dB of full scale, of the loudest stretch of that length.
double loudestLevel(const Wave& wave, double seconds);

/// Cuts the wave to that length and adds what rang on beyond it to the beginning, where it is heard when the
/// loop comes round.
void foldLoop(Wave& wave, double seconds);

/// Drops the end that is too quiet to hear.
void trimTail(Wave& wave);

/// Scales the wave so that, played at `volume`, its loudest stretch of `seconds` is heard at `level` dB. It
/// stays below that if its peaks would leave no room for other sounds.
void setLevel(Wave& wave, double level, double seconds, double volume);

/// The bytes of a 16-bit WAV file.
std::string wavFile(const Wave& wave);

}  // namespace tovra::sound
