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
  game().pro->notifyStageGetItem = 2;  // she has the fortune
  play("tap mc_client1HitArea\n talk talk_1_1\n tap mc_client1HitArea\n talk talk_1_2");

  rt::app().stage().press(driver().aimAt(drive::Target("mc_yubiHitArea")));
  rt::app().stage().release();
  play("wait 200\n expect mc_yubiHitArea");

  play("press mc_yubiHitArea\n wait 155\n expect mc_yubiHitArea\n wait 6\n expect !mc_yubiHitArea");
}

}  // namespace
}  // namespace tovra::test
