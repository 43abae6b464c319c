/*
 * Renders recipes and reads scores in memory, then checks pitch, level, length and error messages
 * by numbers, with no sound files involved.
 */
#include "sound/Synth.h"

#include <gmock/gmock.h>

#include "sound/Score.h"

namespace tovra::sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SynthTest, PlaysNotesInTuneAtTheLevelAskedFor) {
  const Wave wave = synthesise(parseRecipe("level -20\nvolume 2\nsine pitch=F#5 len=1 shape=1>1  # 740 Hz"));
  int cycles = 0;
  // A sine rises through zero once a cycle, so the count over one second is its frequency in
  // hertz.
  for (std::size_t i = 1; i < framesIn(1); ++i) cycles += wave.samples[i - 1] < 0 && wave.samples[i] >= 0;
  EXPECT_NEAR(cycles, 740, 1);
  // Playing at volume 2 adds about 6 dB, so the wave is made at -26 to be heard at -20.
  EXPECT_NEAR(loudestLevel(wave, .1), -26, .1);
}

TEST(SynthTest, ChanceFallsTheSameEveryTime) {
  const Recipe recipe = parseRecipe("noise times=3 scatter=.1 vary=1 band=900");
  EXPECT_EQ(synthesise(recipe).samples, synthesise(recipe).samples);
}

TEST(SynthTest, NamesTheLineOfAMistake) {
  for (const char* line : {"flute len=1", "sine length=1", "sine len=1s", "sine len=-1", "sine pitch=H4",
                           "sine pitch=A4,", "noise band=0", "sine gain", "room"}) {
    EXPECT_THAT([&] { parseRecipe(std::string("# A sound.\n") + line); },
                ThrowsMessage<std::runtime_error>(HasSubstr("line 2")))
        << line;
  }
}

TEST(LoopTest, WhatRingsOnIsHeardAtTheBeginning) {
  Wave wave{.channels = 2, .samples = std::vector<float>(2 * framesIn(2))};
  wave.samples[0] = 1;
  // Samples alternate left and right, so this is the right one of the first frame after the loop's
  // end. Folding at one second brings it to index 1.
  wave.samples[2 * framesIn(1) + 1] = .5f;
  foldLoop(wave, 1);
  EXPECT_EQ(wave.samples.size(), 2 * framesIn(1));
  wave.samples.resize(3);
  EXPECT_THAT(wave.samples, ElementsAre(1, .5f, 0));
}

TEST(LoopTest, AScoreLastsAsLongAsItsBars) {
  const std::string score = "M:6/8\nQ:3/8=40\nK:F\nV:1\nF6 | z6 | % a | in a comment\nV:2\nC6 |";
  // A 3/8 beat at 40 a minute lasts 1.5 s, so a 6/8 bar lasts 3 s and two bars 6 s. The bar after
  // `%` does not count. Without its second bar, voice 2 is shorter than voice 1 and the score is
  // refused, as is a repeat sign.
  EXPECT_DOUBLE_EQ(readScore(score + " C6 |").seconds, 6);
  EXPECT_THROW(readScore(score), std::runtime_error);
  EXPECT_THROW(readScore(score + " C6 :|"), std::runtime_error);
}

}  // namespace
}  // namespace tovra::sound
