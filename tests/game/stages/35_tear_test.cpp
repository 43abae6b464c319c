#include <gmock/gmock.h>

#include "support/GameTest.h"

namespace tovra::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using TearTest = GameTest;

TEST_F(TearTest, TheGlintAnswersOnlyInThePuzzle) {
  constexpr const char* kOutOfReach = "とても届かない";
  launch();
  // Some of the taps fall between rows, when the talk window does not take them.
  play("stage 35\n repeat 20 tap mc_shineHint1@0,0\n puzzle 35");
  EXPECT_THAT(play("transcript"), Not(HasSubstr(kOutOfReach)));
  EXPECT_THAT(play("tap mc_shineHint1\n talk\n transcript"), HasSubstr(kOutOfReach));
}

}  // namespace
}  // namespace tovra::test
