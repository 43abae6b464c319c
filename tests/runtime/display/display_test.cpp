/*
 * Checks clips built from short markup: timelines, scripts, keyed motion, bounds and the routing
 * of touches. show() starts the app with the given clip, puts it on the stage and returns it. A
 * test then advances frames or touches the stage, and looks at the clip or at the words its
 * listeners recorded. The last test covers number conversion and needs no app.
 */
#include <gmock/gmock.h>

#include "runtime/core/AssetError.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Clip.h"
#include "support/AppTest.h"

namespace rt {
namespace {

using ::testing::ElementsAre;

class DisplayTest : public tovra::test::AppTest {
 protected:
  Clip& show(const std::string& attributes, const std::string& body) {
    start("<g clip=\"Top\" " + attributes + ">" + body + "</g>");
    return stage().addChild(make("Top"));
  }
  void record(DisplayObject& object, PointerPhase phase, const std::string& word) {
    // Keeps the connection for the whole test, because a listener is heard only as long as its
    // connection lives.
    listening_.push_back(object.listen(phase, [this, word](const PointerEvent&) { heard.push_back(word); }));
  }
  std::vector<std::string> heard;

 private:
  std::vector<Connection> listening_;
};

TEST_F(DisplayTest, ATimelineLoopsWhileHiddenAndLabelsOnlyItsOwnFrame) {
  Clip& top = show("", R"(<g name="loop" frames="3" labels="TWO:2" hidden="1"/>)");
  Clip& loop = top.clip("loop");
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    frames();
    seen.push_back(std::to_string(loop.currentFrame()) + loop.currentLabel());
  }
  // Frame 3 has no label although it follows TWO: a label does not carry over to later frames.
  EXPECT_THAT(seen, ElementsAre("2TWO", "3", "1", "2TWO"));
  EXPECT_THROW(loop.gotoAndPlay("NINE"), AssetError);
  EXPECT_THROW(top.clip("absent"), AssetError);
}

TEST_F(DisplayTest, AStopOnFrameOneHoldsALoopButNotAnExplicitPlay) {
  Clip& top = show(R"(frames="3" actions="1:stop")", "");
  frames(2);
  EXPECT_EQ(top.currentFrame(), 1);
  top.gotoAndStop(3);
  // An explicit play from frame 1 passes its stop. When the loop comes round from 3, the stop
  // takes hold.
  top.gotoAndPlay(1);
  frames();
  EXPECT_EQ(top.currentFrame(), 2);
  frames(5);
  EXPECT_EQ(top.currentFrame(), 1);
}

TEST_F(DisplayTest, AFrameScriptMayRemoveItsOwnClip) {
  start(R"(<g clip="Top" frames="3"/>)");
  const Watch<Clip> top = &stage().addChild(make("Top"));
  top->addFrameScript(2, [&] {
    top->removeFromParent();
    // Reads the clip after its removal, so it must live until the script returns. The watch turns
    // empty only after that.
    heard.push_back(std::to_string(top->currentFrame()));
  });
  frames(2);
  EXPECT_THAT(heard, ElementsAre("2"));
  EXPECT_FALSE(top);
}

TEST_F(DisplayTest, KeysMoveAChildUntilCodeTakesThatProperty) {
  Clip& top = show(R"(frames="5")", R"(<g name="dot" at="100 100" keys="1: x=0 y=0; 5: x=40 y=40"/>)");
  Clip& dot = top.clip("dot");
  frames();
  // Frame 2 is a quarter of the way from key 1 to key 5, so 40 / 4 = 10 is added to the clip's own
  // place at 100.
  EXPECT_EQ(dot.position(), (Point{110, 110}));
  dot.setX(7);
  frames();
  // Only x has left the timeline; y follows it to 100 + 20.
  EXPECT_EQ(dot.position(), (Point{7, 120}));
}

TEST_F(DisplayTest, BoundsIncludeHiddenChildrenAndAnEmptiedClipIsAPoint) {
  Clip& top = show("", R"(<g name="box" at="100 200" crop="0 0 5 5">
                            <rect width="10" height="10"/><rect name="far" x="30" width="10" height="20" hidden="1"/></g>)");
  Clip& box = top.clip("box");
  // The hidden rectangle reaches from x = 30 to 40 and is 20 high, which gives 40 by 20. The crop
  // does not reduce this.
  EXPECT_EQ(box.globalBounds(), (Rect{100, 200, 40, 20}));
  box.setWidth(80);
  EXPECT_EQ(box.scaleX(), 2);
  box.setRotation(270);
  EXPECT_EQ(box.rotation(), -90);
  // After the quarter turn the width of 80 lies along the vertical axis.
  EXPECT_EQ(box.height(), 80);
  box.removeChildren();
  EXPECT_EQ(box.globalBounds(), (Rect{100, 200, 0, 0}));
}

TEST_F(DisplayTest, TheTopmostVisibleObjectThatTakesInputIsTheTarget) {
  Clip& top = show("", R"(<rect name="low" width="99" height="99"/>
                          <g name="high"><rect name="inner" width="99" height="99" opacity="0"/></g>)");
  Clip& high = top.clip("high");
  const auto target = [&] { return stage().targetAt({50, 50}).name(); };
  // An opacity of 0 does not keep an object from being touched; hiding it does.
  EXPECT_EQ(target(), "inner");
  high.setChildInputEnabled(false);
  // With its children shut off, the clip itself takes the touch wherever they cover the point.
  EXPECT_EQ(target(), "high");
  high.setInputEnabled(false);
  EXPECT_EQ(target(), "low");
  top.clip("low").hide();
  EXPECT_EQ(&stage().targetAt({50, 50}), &top);
  // The point (50, 50) is now outside the crop, so the touch falls through to the stage.
  top.setCrop(Crop{{0, 0, 10, 10}});
  EXPECT_EQ(&stage().targetAt({50, 50}), &stage());
}

TEST_F(DisplayTest, ATouchRollsOverThenBubblesAndHidingRollsOut) {
  Clip& top = show("", R"(<rect name="key" width="99" height="99"/>)");
  Clip& key = top.clip("key");
  record(key, PointerPhase::RollOver, "over");
  record(key, PointerPhase::Down, "down");
  record(top, PointerPhase::Down, "bubbled");
  record(key, PointerPhase::Up, "up");
  record(key, PointerPhase::RollOut, "out");
  stage().press({50, 50});
  key.hide();
  frames();
  EXPECT_THAT(heard, ElementsAre("over", "down", "bubbled", "out"));
  // The key was hidden while pressed, so it does not hear the release.
  stage().release();
  EXPECT_EQ(heard.size(), 4U);
}

TEST(Numbers, ConvertAsTheGameExpects) {
  // Fractions are cut towards zero, text that is not wholly a number gives 0, and a value that is
  // too large stops at the greatest int.
  const std::pair<const char*, int> cases[] = {{"12", 12}, {" -3.9 ", -3}, {"0x1F", 31},        {"", 0},
                                               {"3px", 0}, {"nan", 0},     {"1e99", 2147483647}};
  for (const auto& [text, value] : cases) EXPECT_EQ(toInt(text), value) << text;
  EXPECT_EQ(toText(0.57 * 100), "56.99999999999999");
  EXPECT_EQ(toText(1743476400000), "1743476400000");
  int steps = 0;
  // Adding 0.1 ten times gives 0.9999999999999999, which would need an eleventh step, so
  // approach() has to land on 1 itself.
  for (double alpha = 0; alpha < 1; alpha = approach(alpha, 1, 0.1)) ++steps;
  EXPECT_EQ(steps, 10);
}

}  // namespace
}  // namespace rt
