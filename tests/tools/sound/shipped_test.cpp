// Measures the shipped files as a player hears them: decoded by the runtime, at the volumes of the table.
#include <cmath>
#include <filesystem>
#include <set>

#include "game/toolkit/SoundMaster.h"
#include "runtime/audio/OggFile.h"
#include "runtime/storage/Storage.h"
#include "sound/Master.h"
#include "support/AppTest.h"

namespace tovra::sound {
namespace {

constexpr int kChannels = 2;

class ShippedSoundTest : public test::AppTest {
 protected:
  ShippedSoundTest() { start(""); }

  std::string folder() { return app().storage().installPath("sound"); }

  Wave heard(const SoundMaster::Row& row) {
    const auto file = rt::OggFile::open(folder() + "/" + std::string(row.asset()) + ".ogg");
    if (!file) throw std::runtime_error("no file for " + std::string(row.id));
    EXPECT_EQ(file->sampleRate(), kSampleRate);
    Wave wave{.channels = kChannels};
    while (const auto frame = file->next()) {
      for (const float sample : {frame->left, frame->right}) wave.samples.push_back(sample * row.volume);
    }
    return wave;
  }
};

/// The frames around the place where a loop comes round.
Wave seamOf(const Wave& loop, double secondsEachSide) {
  const auto side = static_cast<std::ptrdiff_t>(framesIn(secondsEachSide) * kChannels);
  Wave seam{kChannels, {loop.samples.end() - side, loop.samples.end()}};
  seam.samples.insert(seam.samples.end(), loop.samples.begin(), loop.samples.begin() + side);
  return seam;
}

void expectSeamless(const Wave& loop) {
  // A click is a step from the last frame to the first that stands out from the steps around it.
  constexpr float kCodecNoise = .002f;
  const Wave seam = seamOf(loop, .01);
  float across = 0, around = 0;
  for (std::size_t i = kChannels; i < seam.samples.size(); ++i) {
    float& step = i / kChannels == seam.samples.size() / kChannels / 2 ? across : around;
    step = std::max(step, std::abs(seam.samples[i] - seam.samples[i - kChannels]));
  }
  EXPECT_LE(across, around + kCodecNoise) << "it clicks";

  Wave end = seamOf(loop, .05);
  end.samples.resize(end.samples.size() / 2);
  EXPECT_GT(loudestLevel(end, .05), -55) << "it falls silent before it comes round";
}

// The two add up to full scale, so the mixer never clips an effect over the music.
constexpr float kEffectPeak = .58f, kMusicPeak = .42f;

TEST_F(ShippedSoundTest, EveryFileIsInTheTable) {
  std::set<std::string_view> assets;
  for (const auto& row : SoundMaster::effectTable()) assets.insert(row.asset());
  for (const auto& row : SoundMaster::musicTable()) assets.insert(row.asset());
  for (const auto& file : std::filesystem::directory_iterator(folder())) {
    EXPECT_TRUE(assets.contains(file.path().stem().string())) << file.path();
  }
}

TEST_F(ShippedSoundTest, EffectsAreAlikeInLoudnessAndEndOrLoopCleanly) {
  for (const auto& row : SoundMaster::effectTable()) {
    SCOPED_TRACE(row.id);
    const Wave wave = heard(row);
    EXPECT_LE(peakOf(wave.samples), kEffectPeak);
    EXPECT_NEAR(loudestLevel(wave, .1), -23.5, 6);
    if (row.passes > 1) {
      expectSeamless(wave);
    } else {
      EXPECT_NEAR(wave.samples.back(), 0, .005);
    }
  }
}

TEST_F(ShippedSoundTest, PiecesAreLongAlikeInLoudnessAndSeamless) {
  for (const auto& row : SoundMaster::musicTable()) {
    SCOPED_TRACE(row.id);
    const Wave wave = heard(row);
    const double seconds = static_cast<double>(wave.samples.size()) / kChannels / kSampleRate;
    EXPECT_GE(seconds, 60);
    EXPECT_LE(peakOf(wave.samples), kMusicPeak);
    EXPECT_NEAR(loudestLevel(wave, seconds), -26, 2);
    expectSeamless(wave);
  }
}

}  // namespace
}  // namespace tovra::sound
