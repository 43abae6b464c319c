// The goldfish stall under clicks too quick for a script: a press and its release within one frame.
#include "game/stages/33_maturi/Pond.h"
#include "runtime/App.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "support/GameTest.h"

namespace tovra::test {
namespace {

class GoldfishTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launch();
    play("puzzle 33\n tap mc_kakudai1HitArea\n talk\n tap mc_startButton\n until !mc_startButton");
  }

  void clickOnAFish() {
    const rt::Point fish = drive::Target("GIMMIC_MATURI/mc_in").position();
    const rt::Point handle{fish.x, fish.y + 100};
    rt::app().stage().press(handle);
    rt::app().stage().release();
    play("wait 1");
  }
};

TEST_F(GoldfishTest, AQuickClickScoopsWhereItFalls) {
  clickOnAFish();
  play("expect-sound SE_KINGYO_TURI\n expect-text 19 mc_counter");
}

// Once lifted, the paper covers every fish that it missed, and the catch lies on it.
TEST_F(GoldfishTest, OnlyTheCatchIsSeenOnTheLiftedScoop) {
  for (const bool catching : {false, true}) {
    if (catching) {
      clickOnAFish();
    } else {
      play("tap 60,720\n wait 1");
    }
    rt::DisplayObject& poi = *drive::Target("mc_poi").find().at(0);
    const int poiAt = poi.parent()->childIndex(poi);
    int caught = 0;
    for (rt::DisplayObject* shown : drive::Target("GIMMIC_MATURI").find()) {
      const auto& fish = dynamic_cast<const GIMMIC_MATURI&>(*shown);
      caught += fish.onStop();
      EXPECT_EQ(fish.parent()->childIndex(fish) > poiAt, fish.onStop());
    }
    EXPECT_EQ(caught > 0, catching);
    play("wait 24");
  }
}

TEST_F(GoldfishTest, AReleaseInTheStepOfTheVerdictIsNoScoop) {
  for (int scoop = 1; scoop < 20; ++scoop) play("tap 60,720\n wait 12");
  play("sounds");
  // The last catch is shown for 18 steps, and the verdict falls in the next.
  for (int frame = 0; frame < 20; ++frame) clickOnAFish();
  play("expect-sound SE_KINGYO_TURI\n expect-text !-1 mc_counter\n talk talk_0_2\n talk talk_0_6");
}

}  // namespace
}  // namespace tovra::test
