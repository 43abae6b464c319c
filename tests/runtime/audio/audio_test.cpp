/*
 * Checks sound channels with and without a device. Without a mixer, a channel's position follows
 * the frames alone. With one, listen() plays the part of the device: it pulls a frame's samples
 * and then runs that frame, so the tests can examine what would be heard. The fixture supplies a
 * tone of one second.
 */
#include "runtime/audio/Audio.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "runtime/audio/Mixer.h"
#include "support/AppTest.h"

namespace rt {
namespace {

class AudioTest : public tovra::test::AppTest {
 protected:
  // The loudest sample of the tone at gain 1; expected peaks are multiples of it.
  static constexpr float kTonePeak = 0.25f;

  void SetUp() override { shipSound("TONE", 1000); }

  void startHeard() {
    config.mixer = std::make_shared<Mixer>();
    start("");
  }

  /// Plays the audio device: pulls the samples of each frame before that frame runs.
  std::vector<float> listen(int frameCount) {
    std::vector<float> heard, block(Mixer::kSampleRate / 24 * Mixer::kChannels);
    for (int i = 0; i < frameCount; ++i) {
      config.mixer->mix(block);
      heard.insert(heard.end(), block.begin(), block.end());
      frames();
    }
    return heard;
  }

  /// Once any glide of the gain is over.
  float peak() {
    // The first frame is thrown away because the gain may still be moving in it.
    listen(1);
    return std::ranges::max(listen(1));
  }
};

TEST_F(AudioTest, KeepsTimeWithNoDevice) {
  start("");
  EXPECT_DOUBLE_EQ(app().audio().length("TONE"), 1000);
  auto resumed = app().audio().play("TONE", 250);
  const auto stopped = app().audio().play("TONE");
  int completions = 0;
  const auto first = resumed->completed.connect([&] {
    ++completions;
    // Drops the channel from within its own signal, which must survive that.
    resumed.reset();
  });
  const auto second = stopped->completed.connect([&] { ++completions; });

  frames(12);
  // Twelve frames are 500 milliseconds, added to the start at 250. The end at 1000 needs 18
  // frames: 17 reach only about 958.
  EXPECT_EQ(resumed->position(), 750);
  stopped->stop();
  frames(5);
  EXPECT_EQ(completions, 0);
  frames(1);
  EXPECT_EQ(completions, 1);
  frames(48);
  EXPECT_EQ(completions, 1);
  // A stopped channel keeps the position it had and never reports completion.
  EXPECT_EQ(stopped->position(), 500);
}

TEST_F(AudioTest, AMissingOrBrokenSoundIsReportedOnceAndPlaysSilence) {
  ship("sound/BROKEN.ogg", "OggS, but no more");
  startHeard();
  for (const char* name : {"ABSENT", "BROKEN", "ABSENT"}) {
    const auto channel = app().audio().play(name);
    EXPECT_EQ(peak(), 0);
    // Even a sound that cannot be played comes to an end, so code waiting for it goes on.
    EXPECT_TRUE(runUntil([&] { return !channel->playing(); }));
  }
  EXPECT_THAT(missingAssets, ::testing::ElementsAre("missing sound ABSENT", "missing sound BROKEN"));
}

TEST_F(AudioTest, GainReachesTwoAndAHalfAndTheSumIsClipped) {
  startHeard();
  auto channel = app().audio().play("TONE");
  // A gain of 9 is cut to 2.5, which gives a peak of 0.25 × 2.5 = 0.625. Two such tones add up to
  // 1.25 and are clipped to 1.
  for (const auto& [gain, heard] : {std::pair{1.0, 1.0}, {0.0, 0.0}, {2.5, 2.5}, {9.0, 2.5}}) {
    channel->setGain(gain);
    EXPECT_NEAR(peak(), kTonePeak * heard, 0.03) << gain;
  }
  channel = app().audio().play("TONE", 0, 2.5);
  const auto twin = app().audio().play("TONE", 0, 2.5);
  EXPECT_EQ(peak(), 1);
  app().audio().stopAll();
  EXPECT_EQ(peak(), 0);
  EXPECT_FALSE(twin->playing());
}

TEST_F(AudioTest, ALoopHasNeitherGapNorOverlap) {
  startHeard();
  std::shared_ptr<SoundChannel> channel = app().audio().play("TONE");
  // One frame more than the second that is kept; the rest is cut off so that the length is exactly
  // one pass.
  std::vector<float> onePass = listen(25);
  onePass.resize(Mixer::kSampleRate * Mixer::kChannels);

  Connection completion;
  // Starts the next pass when the last completes. It is a std::function so that it can connect
  // itself again.
  const std::function<void()> pass = [&] {
    channel = app().audio().play("TONE");
    completion = channel->completed.connect(pass);
  };
  pass();
  const std::vector<float> looped = listen(70);
  // Compares sample by sample, so a gap or overlap of a single sample would already fail.
  for (std::size_t i = 0; i < looped.size(); ++i) ASSERT_EQ(looped[i], onePass[i % onePass.size()]) << i;

  // The fourth pass is queued behind the end of the third, and stopping it silences both.
  channel->stop();
  EXPECT_EQ(peak(), 0);
}

TEST_F(AudioTest, StartsFromAPosition) {
  startHeard();
  const auto channel = app().audio().play("TONE", 750);
  // A quarter of a second is left, which is exactly six frames.
  EXPECT_GT(std::ranges::max(listen(6)), 0.2);
  EXPECT_EQ(peak(), 0);
  EXPECT_FALSE(channel->playing());
}

}  // namespace
}  // namespace rt
