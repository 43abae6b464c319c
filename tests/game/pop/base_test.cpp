/*
 * Covers what the pop-ups share: the open and close cycle, run on AdFailurePop as a plain example,
 * and the ordered list of open pop-ups. A close is reported through closePopFlag and the callback
 * before the closing animation has finished, so a host must not take the report to mean that the
 * pop-up is gone.
 */
#include <gmock/gmock.h>

#include "game/pop/AdFailurePop.h"
#include "game/pop/OpenPopManager.h"
#include "game/pop/PopTest.h"

namespace tovra {
namespace {

using BasePopTest = test::PopTest;
using testing::ElementsAre;

TEST_F(BasePopTest, ReportsItsCloseAtOnceButStaysOpenUntilTheAnimationEnds) {
  auto& pop = host<AdFailurePop>("AdFailurePop", 1);
  int closes = 0;
  pop.setCallBackFunction([&closes] { ++closes; });

  pop.popOpenFailure();
  frames(4);
  const int frame = pop.currentFrame();
  pop.popOpenFailure();
  pop.closeCommon();
  EXPECT_EQ(pop.currentFrame(), frame) << "neither request may disturb the opening";
  EXPECT_TRUE(anyPopInTransition(stage()));

  play("press button_close\n release\n wait 1");
  EXPECT_EQ(pop.closePopFlag, 1);
  EXPECT_TRUE(pop.isDisp());
  frames(7);
  EXPECT_FALSE(pop.isDisp());
  EXPECT_FALSE(pop.visible());
  EXPECT_EQ(closes, 1);

  pop.popOpenFailure();
  EXPECT_EQ(pop.closePopFlag, 0);
  // Opening cleared closePopFlag but kept the callback, so ending the animation by hand raises the
  // count to 2.
  pop.frameEnd();
  EXPECT_EQ(closes, 2);
}

TEST(OpenPopManagerTest, KeepsTheNewestLast) {
  OpenPopManager list;
  list.addPopList("A");
  EXPECT_FALSE(list.isAnotherPopOpen("X"));
  // Adding B again moves it to the end instead of listing it twice: A, B, C becomes A, C, B.
  for (const char* name : {"B", "C", "B"}) list.addPopList(name);
  EXPECT_THAT(list.lowPopCloseFalse(), ElementsAre("A", "C", "B"));
  // With several entries, a name counts as covered unless it is the last one, even if it is not
  // listed. With the single entry A above, X was answered false.
  EXPECT_TRUE(list.isAnotherPopOpen("A"));
  EXPECT_TRUE(list.isAnotherPopOpen("X"));
  EXPECT_FALSE(list.isAnotherPopOpen("B"));

  list.deletePopList("C");
  list.deletePopList("X");
  EXPECT_THAT(list.lowPopCloseFalse(), ElementsAre("A", "B"));
}

}  // namespace
}  // namespace tovra
