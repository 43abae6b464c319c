/*
 * Scrolls a column of rows by finger and by bar, and checks positions to the unit. fill() builds
 * the content, mask, track and handle before it starts the scroller, and run() then advances the
 * scroller by hand.
 */
#include "game/toolkit/MyScroll.h"
#include "support/ShellTest.h"

namespace tovra::test {
namespace {

/// A view from y 100 to 500, with a bar whose handle runs from 120 to 480.
class ScrollTest : public ShellTest {
 protected:
  void fill(int rows) {
    startAtTitle();
    content = &game().addChild(std::make_shared<rt::Clip>());
    content->setY(100);
    for (int i = 0; i < rows; ++i) addBox(*content, {0, i * 100.0}, {0, 0, 300, 100});
    // The mask sets the visible height of 400, so ten rows overflow it by 600 and two rows leave
    // it half empty.
    content->setMask(&addBox(game(), {0, 100}, {0, 0, 300, 400}));
    rt::Clip& track = addBox(game(), {400, 100}, {-20, 0, 40, 400});
    handle = &addBox(game(), {400, 300}, {-20, -20, 40, 40});
    scroll.emplace(*content);
    scroll->toUseDepthMeter(*handle, track);
    scroll->_start();
  }
  void run(int count) {
    while (count-- > 0) scroll->play_loop();
  }

  rt::Clip *content, *handle;
  std::optional<MyScroll> scroll;
};

TEST_F(ScrollTest, ADragStartsAtElevenUnitsAndGlidesUntilTheNextPress) {
  fill(10);
  stage().press({100, 400});
  // A move of 10.9 units is still a tap. At 11 the content follows by the whole distance, from 100
  // to 89.
  stage().move({100, 389.1});
  EXPECT_EQ(content->y(), 100);
  stage().move({100, 389});
  EXPECT_EQ(content->y(), 89);
  stage().release();
  run(1);
  // The glide keeps 0.92 of the last speed with each step: 11 becomes 10.12.
  EXPECT_DOUBLE_EQ(content->y(), 89 - 11 * 0.92);
  EXPECT_TRUE(scroll->isMoving());
  tap({100, 300});
  run(5);
  EXPECT_DOUBLE_EQ(content->y(), 89 - 11 * 0.92);
  EXPECT_FALSE(scroll->isMoving());
}

TEST_F(ScrollTest, ShortContentSpringsBackAndKeepsItsHandleAtTheTop) {
  fill(2);
  stage().press({100, 150});
  stage().move({100, 250});
  stage().release();
  // The spring takes fifteen steps and ends exactly on 100, not merely near it.
  run(14);
  EXPECT_GT(content->y(), 100);
  run(1);
  EXPECT_EQ(content->y(), 100);
  scroll->OrderDepth(0);
  EXPECT_EQ(handle->y(), 120);
}

TEST_F(ScrollTest, TheTrackMovesTheContentAndFarRowsAreHidden) {
  fill(10);
  stage().press({400, 300});
  // Beyond the handle's range, so it is held at 480. The content then stands at 100 - 600 = -500.
  stage().move({400, 499});
  frames();
  run(1);
  EXPECT_EQ(std::tuple(content->y(), handle->y()), std::tuple(-500, 480));
  EXPECT_FALSE(content->children()[1]->visible());
  EXPECT_TRUE(content->children().back()->visible());
  // The scroller goes while its clips stay on the stage, and the next frame must pass without it.
  scroll.reset();
  frames();
}

}  // namespace
}  // namespace tovra::test
