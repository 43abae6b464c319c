/*
 * Plays music and effects on simulated time and reads the gain and position of their channels.
 * Sounds are given their lengths before the game starts. Music is asked for as BGM_ED but heard on
 * the channel BGM_ED2, and frames run at 24 a second.
 */
#include "game/toolkit/SoundMaster.h"
#include "support/ShellTest.h"

namespace tovra::test {
namespace {

class SoundTest : public ShellTest {
 protected:
  SoundTest() {
    shipSound("BGM_ED2", 5000);
    shipSound("SE_FOUNTAIN", 300);
    shipSound("SE_CAT", 300);
    startAtTitle();
  }
  static SoundMaster& sound() { return *game().soundMaster; }

  /// The gains, in hundredths, that the ending's music goes through in that many frames.
  std::vector<long> gainsOver(int count) {
    std::vector<long> gains;
    for (; count > 0 && channelOf("BGM_ED2"); --count, frames()) {
      const long gain = std::lround(channelOf("BGM_ED2")->gain() * 100);
      // Repeated values are dropped, so the list shows the steps and not how long each lasted. It
      // ends early once the channel is gone.
      if (gains.empty() || gains.back() != gain) gains.push_back(gain);
    }
    return gains;
  }
};

TEST_F(SoundTest, MusicFadesInAndOutInTenSteps) {
  sound().playFadeBGM("BGM_ED");
  EXPECT_THAT(gainsOver(30), testing::ElementsAre(0, 13, 26, 39, 52, 65, 78, 91, 104, 117, 130));
  sound().stopFadeBGM();
  // Asking for the same music during its fade-out does not save it: the steps run on down to 13,
  // and then the channel is gone.
  sound().playBGM("BGM_ED");
  EXPECT_THAT(gainsOver(30), testing::ElementsAre(130, 117, 104, 91, 78, 65, 52, 39, 26, 13));
  EXPECT_FALSE(channelOf("BGM_ED2"));
  EXPECT_EQ(sound().sm.currentBGM(), "");
}

TEST_F(SoundTest, AnEnvelopeShapesAPass) {
  sound().sm.setLoopFedeBGM("BGM_ED", 200);
  sound().playBGM("BGM_ED");
  // 120 frames are 5 seconds, the full length of the music, so one whole pass is seen.
  EXPECT_THAT(gainsOver(120), testing::ElementsAre(0, 65, 130, 65, 0));
}

TEST_F(SoundTest, OnlyALoopPlaysOn) {
  sound().playSE("SE_CAT");
  sound().playSE("SE_FOUNTAIN");
  // Far longer than the 300 ms that either effect lasts, so what still sounds is looping.
  runFor(2000);
  EXPECT_FALSE(channelOf("SE_CAT"));
  EXPECT_TRUE(channelOf("SE_FOUNTAIN"));
}

TEST_F(SoundTest, ASuspensionKeepsThePlaceButEndsAFadeOut) {
  sound().playBGM("BGM_ED");
  frames(24);
  app().suspend();
  sound().playSE("SE_CAT");
  simulation().sleep(2000);
  app().resume();
  EXPECT_FALSE(channelOf("SE_CAT"));
  ASSERT_TRUE(channelOf("BGM_ED2"));
  // The 24 frames before the suspension make 1000 ms. The two seconds spent suspended are not
  // added.
  EXPECT_NEAR(channelOf("BGM_ED2")->position(), 1000, 2);

  sound().stopFadeBGM();
  app().suspend();
  app().resume();
  EXPECT_FALSE(channelOf("BGM_ED2"));
}

TEST_F(SoundTest, VolumesAreCutTowardZeroAndSurviveMuteAndSwitch) {
  // In floating point 0.57 * 100 falls just short of 57, so cutting to hundredths gives 0.56.
  for (const auto& [given, kept] : {std::pair{0.57, 0.56}, {1.2, 1.0}, {-0.3, 0.0}, {0.19, 0.19}}) {
    sound().setSeVol(given);
    EXPECT_EQ(sound().seVol(), kept);
  }
  sound().sm.mute(true);
  sound().playSE("SE_CAT");
  const auto cat = channelOf("SE_CAT");
  EXPECT_EQ(cat->gain(), 0);
  sound().sm.unMute(true);
  // The effect's own level is 0.3. Times the volume of 0.19 that would be 0.057, which is cut to
  // 0.056.
  EXPECT_EQ(cat->gain(), 0.056);
  sound().volOffSE();
  // A volume set while effects are off is remembered, and is heard once they are on again.
  sound().setSeVol(1);
  EXPECT_EQ(cat->gain(), 0);
  sound().volOnSE();
  EXPECT_EQ(cat->gain(), 0.3);
}

TEST_F(SoundTest, AThirteenthEffectStopsTheOldest) {
  sound().playSE("SE_FOUNTAIN");
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(channelOf("SE_FOUNTAIN"));
    // Gives each effect a start time of its own, so that one of them is clearly the oldest. The
    // fountain loops and would not end by itself.
    simulation().sleep(1);
    sound().playSE(SoundMaster::effectTable()[i].id);
  }
  EXPECT_FALSE(channelOf("SE_FOUNTAIN"));
}

}  // namespace
}  // namespace tovra::test
