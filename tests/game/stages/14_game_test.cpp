/*
 * Swipes the strips of a combination lock and compares the display tree before and after, or looks
 * for the light and sound of the solved lock. openLock() has to come first, since it leads to the
 * view that holds the dials.
 */
#include "support/GameTest.h"

namespace tovra::test {
namespace {

class GameRollersTest : public GameTest {
 protected:
  void openLock() {
    launch();
    play("puzzle 14\n tap mc_kakudai2HitArea\n tap mc_bottomHitArea\n tap mc_kakudai3HitArea");
  }

  /// Where the strips stand.
  std::string rollers() { return play("tree mc_dials"); }
  void swipeUp() { play("drag mc_dialFrame@112,330 mc_dialFrame@112,210"); }
};

TEST_F(GameRollersTest, AResetInTheMiddleOfASlideShowsZeros) {
  openLock();
  const std::string zeros = rollers();
  // The reset follows with no wait, while the strip is still sliding.
  swipeUp();
  EXPECT_NE(rollers(), zeros);
  play("tap mc_resetButton\n wait 48");
  EXPECT_EQ(rollers(), zeros);
}

TEST_F(GameRollersTest, IgnoresShortAndSlowSwipes) {
  openLock();
  const std::string zeros = rollers();
  play("drag mc_dialFrame@112,330 mc_dialFrame@112,322");
  // The same path as swipeUp(), drawn out by the last number until it is too slow to count.
  play("drag mc_dialFrame@112,330 mc_dialFrame@112,210 60");
  play("expect-sound !SE_DIAL");
  EXPECT_EQ(rollers(), zeros);
}

TEST_F(GameRollersTest, LightsOnlyOnTheAnswer) {
  openLock();
  // 8, 1, 8 and a 0 still to turn: the lock keeps dark and quiet.
  play(
      "repeat 2 drag mc_dialFrame@112,210 mc_dialFrame@112,330\n"
      " drag mc_dialFrame@224,330 mc_dialFrame@224,210\n"
      " repeat 2 drag mc_dialFrame@336,210 mc_dialFrame@336,330\n wait 30");
  play("expect !mc_opened\n expect-sound !SE_CORRECT");
  // A swipe up adds one and a swipe down takes one away, passing from 0 to 9: two down give 8.
  // This last one turns the fourth strip from 0 to 1.
  play("drag mc_dialFrame@448,330 mc_dialFrame@448,210\n wait 30");
  play("expect mc_opened\n expect-sound SE_CORRECT");
}

}  // namespace
}  // namespace tovra::test
