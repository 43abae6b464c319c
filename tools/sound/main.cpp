// tovra-sound: makes a WAV file from an effect's recipe, or from a score and FluidSynth's performance of it.
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "sound/Score.h"
#include "sound/Synth.h"

namespace {

using namespace tovra::sound;

std::string read(const std::string& path) {
  std::ostringstream bytes;
  // Inserting a buffer that yields no characters counts as a failure, so an empty file is refused
  // like a missing one.
  if (!(bytes << std::ifstream(path, std::ios::binary).rdbuf()))
    throw std::runtime_error("cannot read " + path);
  return std::move(bytes).str();
}

/// The performance is raw stereo floats.
Wave loopOf(const Score& score, const std::string& performance) {
  // Bytes at the end that do not fill a float are dropped: 10 bytes give 2 samples.
  Wave wave{.channels = 2, .samples = std::vector<float>(performance.size() / sizeof(float))};
  std::memcpy(wave.samples.data(), performance.data(), wave.samples.size() * sizeof(float));
  foldLoop(wave, score.seconds);
  // The level is taken over the whole score, where an effect is measured over a fraction of a
  // second.
  setLevel(wave, score.level, score.seconds, score.volume);
  return wave;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr
        << "usage: tovra-sound RECIPE.sfx OUT.wav\n       tovra-sound SCORE.abc PERFORMANCE.raw OUT.wav\n";
    return 2;
  }
  try {
    const std::string source = read(argv[1]), out = argv[argc - 1];
    const Wave wave = argc == 3 ? synthesise(parseRecipe(source)) : loopOf(readScore(source), read(argv[2]));
    // Without the flush, a failure to write the last buffered bytes would go unnoticed.
    if (!(std::ofstream(out, std::ios::binary) << wavFile(wave)).flush())
      throw std::runtime_error("cannot write " + out);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
