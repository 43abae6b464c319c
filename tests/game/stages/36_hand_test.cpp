#include "game/data/Pro.h"
#include "game/shell/Main.h"
#include "runtime/App.h"
#include "runtime/display/Stage.h"
#include "support/GameTest.h"

namespace tovra::test {
namespace {

using HandTest = GameTest;

TEST_F(HandTest, AClickWithinOneFrameLeavesNoFingerOnTheHeart) {
  launch();
  play("puzzle 36");
  game().pro->notifyStageGetItem = 2;  // she has the fortune: the boy holds it out for her finger at once
  play("tap mc_client1HitArea\n talk talk_1_2");

  rt::app().stage().press(driver().aimAt(drive::Target("mc_yubiHitArea")));
  rt::app().stage().release();
  play("wait 200\n expect mc_yubiHitArea");

  play("press mc_yubiHitArea\n wait 155\n expect mc_yubiHitArea\n wait 6\n expect !mc_yubiHitArea");
}

TEST_F(HandTest, AClickOutsideAsThePotStartsToRiseLeavesNothingLocked) {
  launch();
  play("puzzle 36");
  game().pro->HAND_STAT = Pro::HAND_STAT_LIGHT;
  play("tap mc_kakudai1HitArea\n tap KAKUDAI_HAND_1/mc_kakudai2HitArea");
  play("tap mc_button2\n tap mc_button4\n tap mc_button1\n tap mc_button3\n tap mc_button2");

  // For one frame, between the panel's opening and the pot's rising, the way out is free.
  play("until KakudaiPop/mc_backButton");
  rt::app().stage().press({14, 600});
  rt::app().stage().release();
  play("tap mc_item2GetArea\n expect-item 2");
}

}  // namespace
}  // namespace tovra::test
