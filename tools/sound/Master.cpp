/*
 * Works in place on samples whose channels alternate, so lengths are frames times channels.
 * Folding a loop changes the peaks, so setLevel() has to come after it, and wavFile() last, as it
 * relies on peaks within full scale.
 */
#include "sound/Master.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tovra::sound {
namespace {

constexpr double kHeardPeak = .55;   // the music and an effect must fit into the mixer together
constexpr double kStoredPeak = .85;  // the encoder overshoots a little
constexpr float kInaudible = .001f;  // of the peak
constexpr double kFadeSeconds = .01;

// Runs backwards: the last sample is multiplied by 0 and the gain rises towards 1 over the 441
// frames before it, or over the whole wave if that is shorter.
void fadeEnd(Wave& wave) {
  const std::size_t count = std::min(wave.samples.size(), framesIn(kFadeSeconds) * wave.channels);
  for (std::size_t i = 0; i < count; ++i) wave.samples.rbegin()[i] *= static_cast<float>(i) / count;
}

void appendLittleEndian(std::string& bytes, long value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

float peakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Slides a window along, adding the energy of the sample that enters and taking off that of the
// one that leaves. The sum is divided by the full window even if the wave is shorter, so a steady
// .5 is about -6 dB, but -9 if it fills half the window. `seconds` must come to at least one
// frame.
double loudestLevel(const Wave& wave, double seconds) {
  const std::size_t window = framesIn(seconds) * wave.channels;
  const auto energyAt = [&](std::size_t i) { return double{wave.samples[i]} * wave.samples[i]; };
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    energy += energyAt(i) - (i >= window ? energyAt(i - window) : 0);
    most = std::max(most, energy);
  }
  return 10 * std::log10(most / window);
}

void foldLoop(Wave& wave, double seconds) {
  const std::size_t length = framesIn(seconds) * wave.channels;
  if (wave.samples.size() > length) fadeEnd(wave);
  // A tail longer than the loop goes round more than once: with a length of 4, sample 9 is added
  // to sample 1.
  for (std::size_t i = length; i < wave.samples.size(); ++i) wave.samples[i % length] += wave.samples[i];
  wave.samples.resize(length);
}

void trimTail(Wave& wave) {
  const float floor = peakOf(wave.samples) * kInaudible;
  while (!wave.samples.empty() && std::abs(wave.samples.back()) < floor) wave.samples.pop_back();
  wave.samples.resize((wave.samples.size() / wave.channels + framesIn(kFadeSeconds)) * wave.channels);
  fadeEnd(wave);
}

void setLevel(Wave& wave, double level, double seconds, double volume) {
  const double peak = peakOf(wave.samples);
  if (!(peak > 0)) throw std::runtime_error("the sound is silent");
  // A difference of 6 dB is a factor of about 2. Dividing by `volume` makes up for what playback
  // will take away.
  const double wanted = std::pow(10, (level - loudestLevel(wave, seconds)) / 20) / volume;
  const auto gain = static_cast<float>(std::min({wanted, kHeardPeak / volume / peak, kStoredPeak / peak}));
  for (float& sample : wave.samples) sample *= gain;
}

std::string wavFile(const Wave& wave) {
  constexpr int kSampleSize = 2, kFormatSize = 16, kHeaderSize = 36, kPcm = 1, kFullScale = 32767;
  const long dataSize = static_cast<long>(wave.samples.size()) * kSampleSize;
  std::string bytes = "RIFF";
  // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 before the
  // data, 36 in all, and then the data.
  appendLittleEndian(bytes, kHeaderSize + dataSize, 4);
  bytes += "WAVEfmt ";
  appendLittleEndian(bytes, kFormatSize, 4);
  appendLittleEndian(bytes, kPcm, 2);
  appendLittleEndian(bytes, wave.channels, 2);
  appendLittleEndian(bytes, kSampleRate, 4);
  appendLittleEndian(bytes, kSampleRate * wave.channels * kSampleSize, 4);
  appendLittleEndian(bytes, wave.channels * kSampleSize, 2);
  appendLittleEndian(bytes, 8 * kSampleSize, 2);
  bytes += "data";
  appendLittleEndian(bytes, dataSize, 4);
  // Nothing is clipped here: a sample beyond full scale would wrap round in 16 bits.
  for (const float sample : wave.samples)
    appendLittleEndian(bytes, std::lrint(sample * kFullScale), kSampleSize);
  return bytes;
}

}  // namespace tovra::sound
