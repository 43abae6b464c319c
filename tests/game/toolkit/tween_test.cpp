/*
 * Drives two motion helpers by hand and checks where a clip ends and how many steps that takes.
 * The fixture puts one clip on the game, and a test sets motions on it through tweens or move.
 * stepsToRest() then calls both play_loop() methods until neither helper reports motion. Callbacks
 * write to a shared log, which shows whether and when they ran.
 */
#include "game/toolkit/AnimHelperManager.h"
#include "game/toolkit/MyMove.h"
#include "support/ShellTest.h"

namespace tovra::test {
namespace {

class TweenTest : public ShellTest {
 protected:
  TweenTest() {
    startAtTitle();
    clip = &addBox(game(), {0, 0});
  }
  int stepsToRest() {
    int steps = 0;
    // The limit of 500 keeps a motion that never ends from hanging the test; its count then fails
    // the comparison.
    for (; (tweens.isMove() || move.isMoving()) && steps < 500; ++steps) {
      tweens.play_loop();
      move.play_loop();
    }
    return steps;
  }

  rt::Clip* clip;
  AnimHelperManager tweens;
  MyMove move;
};

TEST_F(TweenTest, EachMotionArrivesExactlyAndOnTime) {
  // The easing counts fit a motion that ends with less than one unit left. From 400, halving
  // leaves 1.56 after eight steps and 0.78 after nine. For (120, 160) the distance is 200, and 200
  // × 0.9^51 is 0.93, hence 51 steps.
  const struct {
    std::function<void()> begin;
    int steps;
    rt::Point end;
  } cases[] = {
      {[&] { tweens.setMoveEasing(*clip, 0, 400, 0.5); }, 9, {0, 400}},
      {[&] { tweens.setMoveEasing(*clip, 120, 160, 0.9); }, 51, {120, 160}},
      {[&] { tweens.setMoveEasing(*clip, 0, 0); }, 1, {0, 0}},
      {[&] { tweens.setMoveRidgeEasing(*clip, 100, 0); }, 21, {100, 0}},
      {[&] { tweens.setMoveGravity(*clip, 0, 200); }, 24, {0, 200}},
      {[&] { tweens.setMoveGravity(*clip, -60, 0); }, 11, {-60, 0}},
      {[&] { tweens.setMoveGravity(*clip, 0, 0); }, 0, {0, 0}},
      {[&] { tweens.setMoveGradually(*clip, 10, 10, 7); }, 7, {10, 10}},
      {[&] { tweens.setAlphaEasing(*clip, 0, 0.5); }, 7, {0, 0}},
      {[&] { move.moveSet(*clip, 90, 0, 0.4); }, 5, {90, 0}},
      {[&] { move.moveSetGravity(*clip, 30, 200, ""); }, 24, {30, 200}},
      {[&] { move.moveRotationSet(*clip, 90); }, 12, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // Only the position is reset, so the rotation and alpha reached in earlier cases are still
    // there for the checks after the loop.
    clip->setPosition(0, 0);
    c.begin();
    EXPECT_EQ(stepsToRest(), c.steps);
    EXPECT_EQ(clip->position(), c.end);
  }
  EXPECT_EQ(clip->rotation(), 90);
  EXPECT_EQ(clip->alpha(), 0);
}

TEST_F(TweenTest, ChannelsShareTheDelayAndOneCallback) {
  clip->setAlpha(0);
  tweens.setDelaySeconds(0.3);
  tweens.setAlphaEasing(*clip, 1);
  tweens.setMoveGravity(*clip, 0, 200);
  tweens.setEndCallBack([&] { log.push_back(tweens.isMove() ? "first" : "last"); });
  // The fall alone takes 24 steps, as in the table above, and the delay of 0.3 seconds adds 7.
  EXPECT_EQ(stepsToRest(), 31);
  EXPECT_EQ(log, Log{"first"});
}

TEST_F(TweenTest, AChainEndsOnItsLastRow) {
  tweens.setMoveEasingConsecutive(*clip, {{5, 5, 100, 100, 0}, {50, 5, 200, 200, 1}, {50, 80, 50, 50, 0.5}});
  tweens.setEndCallBack(logs("end"));
  // The first row applies at once, before any step.
  EXPECT_EQ(clip->x(), 5);
  stepsToRest();
  EXPECT_EQ(std::tuple(clip->x(), clip->y(), clip->alpha()), std::tuple(50, 80, 0.5));
  EXPECT_NEAR(clip->width(), 50, 1e-9);
  EXPECT_EQ(log, Log{"end"});
}

TEST_F(TweenTest, AStopEndsASlideButLeavesATurn) {
  tweens.setMoveEasing(*clip, 40, 40);
  tweens.setEndCallBack(logs("tween"));
  tweens.moveAllStop();
  move.moveRotationSet(*clip, 90, 0.5, logs("turn"));
  move.play_loop();
  move.moveAllStop();
  EXPECT_EQ(stepsToRest(), 0);
  // The stopped slide jumps to its goal of 40, while the turn stays where one of its twelve steps
  // left it: 90 / 12 = 7.5. Neither callback runs.
  EXPECT_EQ(std::tuple(clip->x(), clip->rotation()), std::tuple(40, 7.5));
  EXPECT_EQ(log, Log{});
}

TEST_F(TweenTest, AMotionEndsWithItsClip) {
  tweens.setMoveEasing(*clip, 40, 40);
  move.moveSet(*clip, 40, 40);
  clip->removeFromParent();
  frames();
  EXPECT_EQ(stepsToRest(), 1);
}

}  // namespace
}  // namespace tovra::test
