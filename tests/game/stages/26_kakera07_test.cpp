/*
 * Rings a bell whose first ring makes a fragment fade in, then rings it again during the fade and
 * after it. ringOnce() returns the open view, whose clips the tests read directly.
 */
#include "drive/Target.h"
#include "game/puzzle/KAKUDAI_BASE.h"
#include "support/GameTest.h"

namespace tovra {
namespace {

class BellTest : public test::GameTest {
 protected:
  KAKUDAI_BASE& ringOnce() {
    launch();
    play("puzzle 26\n tap mc_kakudai1HitArea\n tap mc_bell");
    return dynamic_cast<KAKUDAI_BASE&>(*drive::Target("KAKUDAI_KAKERA07_1").find().front());
  }
};

TEST_F(BellTest, ARingDuringTheFadeStartsItAgain) {
  const rt::Clip& fragment = ringOnce().clip("mc_kakera");
  // Far enough into the fade for alpha to have risen, so a restart shows as a drop.
  frames(6);
  const double before = fragment.alpha();
  play("tap mc_bell");
  EXPECT_LT(fragment.alpha(), before);
  play("finish");
}

TEST_F(BellTest, ARingAfterTheClearDoesNotClearAgain) {
  KAKUDAI_BASE& view = ringOnce();
  frames(60);
  // The talk window takes every tap, so the bell is lifted over it.
  rt::Clip& bell = view.clip("mc_bell");
  // Adding the bell to the stage takes it out of the view, so the reference is fetched beforehand.
  stage().addChild(bell.shared_from_this());
  play("expect-sound SE_STAGEOPENLIGHT\n expect-sound SE_BELL\n tap mc_bell\n expect-sound SE_BELL");
  play("expect-sound !SE_STAGEOPENLIGHT");
  EXPECT_EQ(view.clip("mc_kakera").alpha(), 1);
}

}  // namespace
}  // namespace tovra
