/*
 * Presses, moves and releases points on the stage and checks which handlers hear them, through the
 * click manager and the button manager on top of it. Input is queued: handlers run on a later
 * frame and not inside the stage call, so the tests step frames before they read the log.
 */
#include "game/shell/ButtonManager.h"
#include "game/shell/MyClickManager.h"
#include "game/shell/Shortcuts.h"
#include "game/shell/TapEffectManager.h"
#include "runtime/display/Bitmap.h"
#include "support/ShellTest.h"

namespace tovra::test {
namespace {

class TapsTest : public ShellTest {
 protected:
  TapsTest() { startAtTitle(); }
  static MyClickManager& taps() { return *game().myClickManager; }
  static constexpr rt::Point kOn{200, 200}, kOff{500, 900};
};

TEST_F(TapsTest, TheFirstHandlerWinsAndHearsItsChildren) {
  rt::Clip& holder = addBox(game(), kOn);
  rt::Clip& child = addBox(holder, {0, 0}, {-5, -5, 10, 10});
  taps().setKey(child, 7);
  onTap(holder, [&](const rt::PointerEvent& event) { log.push_back(std::to_string(keyOf(event))); });
  taps().addEventListenerDownUp(holder, logs("second down"), logs("second up"));
  tap(kOn);
  // Thirty units from the holder's origin is outside the child's 10 by 10 box, so the holder
  // itself is hit and the key reads 0.
  tap({230, 230});
  EXPECT_EQ(log, (Log{"7", "0"}));
}

TEST_F(TapsTest, LeavingTheClipCancelsThePress) {
  rt::Clip& clip = addBox(game(), kOn);
  taps().addEventListenerDownUp(clip, logs("down"), logs("up"));
  taps().addEventListenerOut(clip, logs("out"));
  stage().press(kOn);
  stage().move(kOff);
  // Coming back onto the clip does not revive the press, so no "up" follows.
  stage().move(kOn);
  stage().release();
  EXPECT_EQ(log, Log{});
  frames();
  EXPECT_EQ(log, (Log{"down", "out"}));
}

TEST_F(TapsTest, AMoveIsPolledOnceTheFingerHasLeftItsPoint) {
  std::vector<rt::Point> polled;
  taps().addEventListenerMove(addBox(game(), kOn),
                              [&](const rt::PointerEvent& event) { polled.push_back(event.local); });
  stage().press(kOn);
  frames(3);
  stage().move({210, 195});
  frames(2);
  // Suspending drops the press: the two frames after the resume add no poll to the two before it.
  // The points are local to the clip, 210 - 200 = 10 and 195 - 200 = -5.
  app().suspend();
  app().resume();
  frames(2);
  EXPECT_EQ(polled, (std::vector<rt::Point>{{10, -5}, {10, -5}}));
}

TEST_F(TapsTest, AHandlerNeverRunsAfterItsRemoval) {
  rt::Clip& root = addBox(game(), kOn);
  rt::Clip& child = addBox(root, {0, 0});
  onTap(root, logs("root"));
  onTap(child, [&] {
    taps().removeEventListenerAll(root);
    log.push_back("child");
  });
  tap(kOn);
  // The second tap adds nothing, so removing the root's listeners took the child's handler with
  // them.
  tap(kOn);
  EXPECT_EQ(log, Log{"child"});
  EXPECT_TRUE(taps().hitCheck(root));
  EXPECT_FALSE(taps().hitCheck(child));
}

TEST_F(TapsTest, AButtonShrinksKeepsItsAreaAndIgnoresAHurriedPress) {
  const auto sounds = app().audio().started.connect([&](const std::string& name) { log.push_back(name); });
  rt::Clip& button = addBox(game(), kOn);
  makeButton(button, logs("pressed"));
  // Comes right after the button is made, and is ignored. Three frames later a press is accepted.
  tap(kOn);
  EXPECT_EQ(log, Log{});

  frames(3);
  stage().press({249, 249});
  frames();
  EXPECT_EQ(button.scaleX(), 0.9);
  // At a scale of 0.9 this point, 49 units out, lies about 54 units out in the clip's own measure.
  // The press still counts, so the area does not shrink with the picture.
  stage().move({249, 248});
  stage().release();
  frames();
  EXPECT_EQ(button.scaleX(), 1);
  tap(kOn);
  EXPECT_EQ(takeLog(), (Log{"pressed", "SE_BUTTON"}));

  stage().press(kOn);
  frames();
  stage().move(kOff);
  stage().release();
  // Lets the pause between presses run out, so that the silence below comes from the removal and
  // not from haste.
  frames(3);
  EXPECT_EQ(button.scaleX(), 1);
  game().buttonManager->removeEventListenerAll();
  tap(kOn);
  EXPECT_EQ(log, Log{});
}

TEST_F(TapsTest, AButtonThatForgetsItselfStaysSilent) {
  const auto forgetAll = [&](const rt::PointerEvent& event) {
    log.push_back(std::to_string(keyOf(event)));
    game().buttonManager->removeEventListenerAll();
  };
  game().buttonManager->addEventListenerDownUp(addBox(game(), kOn), forgetAll, 1, 4);
  frames(3);
  tap(kOn);
  // The handler runs before the sound is played, and by then the button is forgotten.
  EXPECT_EQ(log, Log{"4"});
  EXPECT_FALSE(channelOf("SE_BUTTON"));
}

TEST_F(TapsTest, TheBandAndTheTapEffectLetTapsThrough) {
  constexpr rt::Point kUnderTheBand{300, -100};
  onTap(addBox(game(), kUnderTheBand), logs("tapped"));
  game().obiAdd();
  const TapEffectManager effects;
  tap(kUnderTheBand);
  // A second tap shows that the effect left by the first does not cover the box.
  tap(kUnderTheBand);
  EXPECT_EQ(log.size(), 2u);
  const auto& effect = dynamic_cast<EffectMC&>(*game().children().back());
  EXPECT_TRUE(effect.isDisp());
  frames(24);
  EXPECT_FALSE(effect.isDisp());
}

TEST_F(TapsTest, PicturesAreSharedAndOutliveTheTreesThatShowThem) {
  const Picture small = gameBmp("hitAreaDummyBmp", 0.3);
  rt::Clip& holder = addBox(game(), kOn);
  // The same name and scale give the same picture, not an equal copy.
  EXPECT_EQ(addCentredBmp(addBox(holder, {}), "hitAreaDummyBmp", 0.3).data(), small);
  emptyClip(holder);
  EXPECT_EQ(holder.numChildren(), 0);
  EXPECT_TRUE(holder.parent());
  dispose(holder);
  // Disposing of a clip that is already detached must do no harm.
  dispose(holder);
  EXPECT_FALSE(holder.parent());
  EXPECT_EQ(small->width(), 3);

  EXPECT_FALSE(gameBmp("BMP_NOWHERE"));
  EXPECT_THAT(missingAssets, testing::Contains("missing picture BMP_NOWHERE"));
}

}  // namespace
}  // namespace tovra::test
