/*
 * Walks a puzzle box's routes by its four buttons, then tests the sliding plate that lies behind
 * the item from that box. The plate is read by its x after each press, hold or release, so the
 * steps of the second test build on one another.
 */
#include "drive/Target.h"
#include "runtime/App.h"
#include "runtime/display/Stage.h"
#include "support/GameTest.h"

namespace tovra::test {
namespace {

using LieTest = GameTest;

TEST_F(LieTest, EveryRouteThatFollowsTheStampsOpensTheBox) {
  launch();
  // All four have eleven steps and end one to the right and four up from the start, differing in
  // the way between.
  for (const std::string route : {"LURRURRUULL", "LURRRURUULL", "LURRRRUUULL", "RRRULURUULL"}) {
    SCOPED_TRACE(route);
    play("puzzle 45\n tap mc_kakudai1HitArea\n tap mc_kakudai2HitArea");
    // The place of the letter in "UDLR" gives the button: L is found at 2 and becomes mc_button3.
    for (const char step : route)
      play("tap KAKUDAI_LIE_2/mc_button" + std::to_string(std::string_view("UDLR").find(step) + 1));
    play("expect-sound !SE_GIMMIC_FAIL\n tap mc_item1GetArea\n expect-item 1\n leave");
  }
}

TEST_F(LieTest, ThePlateSlidesOnlyWhileAButtonIsHeld) {
  launch();
  // Opens the box by the last of the routes above, RRRULURUULL, and uses the item won there to
  // reach the plate.
  play(R"(puzzle 45
          tap mc_kakudai1HitArea
          tap mc_kakudai2HitArea
          repeat 3 tap KAKUDAI_LIE_2/mc_button4
          tap KAKUDAI_LIE_2/mc_button1
          tap KAKUDAI_LIE_2/mc_button3
          tap KAKUDAI_LIE_2/mc_button1
          tap KAKUDAI_LIE_2/mc_button4
          repeat 2 tap KAKUDAI_LIE_2/mc_button1
          repeat 2 tap KAKUDAI_LIE_2/mc_button3
          tap mc_item1GetArea
          tap ItemPop/mc_backButton
          tap KakudaiPop/button_close
          tap mc_kakudai3HitArea
          tap mc_kakudai4HitArea
          tap mc_futa
          use 1 mc_swipeItem1HitArea
          talk)");
  const rt::DisplayObject& plate = *drive::Target("mc_blind").find().at(0);

  const rt::Point left = driver().aimAt(drive::Target("KAKUDAI_LIE_4/mc_button1"));
  // Sent straight to the stage, since press and release must fall within one frame. The plate must
  // not start to slide with no finger left to stop it.
  rt::app().stage().press(left);
  rt::app().stage().release();
  play("wait 30");
  EXPECT_EQ(plate.x(), 16) << "after a press and a release within one frame";

  play("press KAKUDAI_LIE_4/mc_button1\n wait 30\n release");
  EXPECT_EQ(plate.x(), -66);

  // The finger leaves the button without being lifted. The long wait then shows that the plate has
  // really stopped, and is not merely slow.
  play("press KAKUDAI_LIE_4/mc_button2\n wait 3\n move mc_blind\n wait 1");
  const double stoppedAt = plate.x();
  play("wait 30\n release");
  EXPECT_GT(stoppedAt, -66);
  EXPECT_EQ(plate.x(), stoppedAt) << "after the finger slid off the button";

  play("tap mc_resetButton");
  EXPECT_EQ(plate.x(), 16);

  // From where it starts, its steps pass the middle heart's place by two; let go there, it settles on it.
  play("press KAKUDAI_LIE_4/mc_button2\n wait 3\n release\n wait 2");
  EXPECT_EQ(plate.x(), 36) << "the middle heart made whole";
  // One frame of holding is enough to leave 36, so settling on the heart does not trap the plate
  // there.
  play("press KAKUDAI_LIE_4/mc_button2\n wait 1\n release\n wait 2");
  EXPECT_NE(plate.x(), 36) << "and away from it again with the next step";
}

}  // namespace
}  // namespace tovra::test
