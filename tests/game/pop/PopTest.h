// The fixture for one pop-up on its own: the game's managers run, and the test plays the host.
#pragma once

#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/shell/Main.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"
#include "support/GameTest.h"

namespace tovra::test {

class PopTest : public GameTest {
 protected:
  void SetUp() override {
    launch();
    ASSERT_TRUE(runUntil([] { return !game().dataTable->getStageTag(1).empty(); }));
    runFor(kStartUpMilliseconds);
    game().hide();
  }
  void TearDown() override { host_.reset(); }

  SaveDataManager& progress() { return *game().saveDataManager; }
  Pro& pro() { return *game().pro; }

  /// Puts the pop-up on the stage in place of any earlier one, and steps it in every frame.
  template <class Pop, class... Args>
  Pop& host(std::string_view name, int stageNo, Args... args) {
    if (hosted_) hosted_->removeFromParent();
    progress().setStageSelectNo(stageNo);
    Pop& pop = stage().addChild(rt::make<Pop>(name, args...));
    hosted_ = &pop;
    host_.emplace([&pop] { pop.play_loop(); });
    host_->start();
    // A button ignores a press within 100 ms of its making.
    frames(3);
    return pop;
  }

  /// How many frames it takes until `done` holds.
  int framesUntil(const std::function<bool()>& done, int maxFrames = 600) {
    int count = 0;
    for (; !done() && count < maxFrames; ++count) frames();
    EXPECT_TRUE(done());
    return count;
  }

  /// A press and a release between two frames.
  void click(rt::Point point) {
    stage().press(point);
    stage().release();
    frames(3);
  }

 private:
  static constexpr int kStartUpMilliseconds = 4000;

  rt::Watch<rt::Clip> hosted_;
  std::optional<rt::Ticker> host_;
};

}  // namespace tovra::test
