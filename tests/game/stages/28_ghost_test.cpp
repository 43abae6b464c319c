// The night corridor's count of successes and its lamp for each press, with the ghost always on one side or
// never there.
#include "support/GameTest.h"

namespace tovra::test {
namespace {

constexpr double kNoGhost = 0.1, kGhostOnTheLeft = 0.5;

class GhostCorridorTest : public GameTest {
 protected:
  void enter(double draw) {
    config.random = [draw] { return draw; };
    launch();
    play("puzzle 28\n tap mc_client2HitArea\n talk\n tap mc_client2HitArea\n talk\n talk talk_0_1");
  }

  /// A press for each letter, L or R.
  void run(std::string_view sides) {
    for (const char side : sides) play(side == 'L' ? "tap mc_button1" : "tap mc_button2");
  }
};

TEST_F(GhostCorridorTest, EitherSideIsSafeWithoutAGhost) {
  enter(kNoGhost);
  run("LRLLR");
  play("talk talk_0_2\n expect mc_goal");
}

TEST_F(GhostCorridorTest, AFifthSuccessOnTheSeventhPressWinsForGood) {
  enter(kGhostOnTheLeft);
  run("L");
  play("expect mc_falseEye");
  run("LRRRRR");
  play(R"(talk talk_0_2
          tap mc_kakudai2HitArea
          tap KakudaiPop/mc_backButton
          wait 30
          expect mc_goal
          expect !mc_button1
          tap mc_kakudai2HitArea
          until KAKUDAI_GHOST_2)");
}

TEST_F(GhostCorridorTest, ALostRunClosesAndTheNextCountsAfresh) {
  enter(kGhostOnTheLeft);
  run("LLLRRRR");
  play(R"(until mc_stop 100
          expect mc_stretch3/mc_found
          expect !mc_stretch3/mc_safe
          expect mc_stretch7/mc_safe
          talk talk_0_3
          until !KAKUDAI_GHOST_1 100
          tap mc_client2HitArea
          talk talk_2_2
          talk talk_0_4
          expect !mc_stretch1/mc_found
          expect !mc_stretch7/mc_safe
          expect !mc_stop)");
  run("RRRRR");
  play("talk talk_0_2");
}

}  // namespace
}  // namespace tovra::test
