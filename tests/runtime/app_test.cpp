/*
 * Checks the order and the lifetime rules of tickers, timers, keys and restarts. The fixture
 * starts an app with a small looping clip, and most callbacks add one letter to a shared log. Time
 * passes only through frames() or the simulation's sleep(), so the log is an exact record of what
 * ran and in which order.
 */
#include <gmock/gmock.h>

#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"
#include "support/AppTest.h"

namespace rt {
namespace {

using ::testing::ElementsAre;

class RunningApp : public tovra::test::AppTest {
 protected:
  void SetUp() override { start(R"(<g clip="Wheel" frames="9"><circle r="5"/></g>)"); }
  std::function<void()> note(char mark) {
    return [this, mark] { log += mark; };
  }
  std::string log;
};

TEST_F(RunningApp, TickersRunInOrderAfterThePlayheadsAndMayChangeTheList) {
  const auto wheel = make("Wheel");
  Ticker late(note('L')), stopped(note('S'));
  // The callback destroys its own ticker and then still uses its captures, so it has to stay alive
  // until it returns.
  std::unique_ptr<Ticker> once = std::make_unique<Ticker>([&] {
    once.reset();
    log += 'O';
  });
  Ticker first([&] {
    log += std::to_string(wheel->currentFrame());
    // A ticker started during a tick waits for the next frame, so L appears only after the 3.
    late.start();
    stopped.stop();
  });
  first.start();
  once->start();
  stopped.start();
  // Starting a running ticker neither adds it twice nor moves it to the end.
  first.start();
  frames(2);
  EXPECT_EQ(log, "2O3L");
}

TEST_F(RunningApp, TimersFireOnTheirMillisecondInOrderEvenWithoutTicks) {
  // With a rate of 0 no tick comes, so T is never logged, yet frames() still lets time pass.
  app().setFrameRate(0);
  Ticker ticker(note('T'));
  ticker.start();
  Timer a, b, replaced, stopped, poll;
  std::vector<std::int64_t> polledAt;
  const std::function<void()> again = [&] {
    polledAt.push_back(app().uptime());
    if (polledAt.size() < 3) poll.start(1, again);
  };
  // A delay of 0 counts as one millisecond, so the first call comes at 1 and not within start().
  poll.start(0, again);
  replaced.start(5, note('x'));
  b.start(30, note('b'));
  a.start(30, note('a'));
  // Starting a timer again discards its earlier callback, so x is never logged.
  replaced.start(1000, note('r'));
  stopped.start(10, note('s'));
  stopped.stop();
  // The timer dies at the end of the statement and takes its callback with it.
  Timer().start(10, note('d'));

  // 23 frames at 24 a second end at about 958 milliseconds, just short of the timer set to 1000.
  // Timers due together fire in the order they were started, hence b before a.
  frames(23);
  EXPECT_EQ(log, "ba");
  EXPECT_FALSE(a.running());
  EXPECT_TRUE(replaced.running());
  frames(1);
  EXPECT_EQ(log, "bar");
  EXPECT_EQ(app().uptime(), 1000);
  EXPECT_THAT(polledAt, ElementsAre(1, 2, 3));
}

TEST_F(RunningApp, BackExitsUnlessPreventedAndAnEndedAppRests) {
  const auto exiting = app().exiting.connect(note('E'));
  auto prevent = app().keyDown.connect([](KeyEvent& event) { event.defaultPrevented = true; });
  app().pressKey(Key::Back);
  prevent.reset();
  app().pressKey(Key::Other);
  EXPECT_FALSE(app().exitCode());

  Ticker ticker(note('T'));
  ticker.start();
  const auto pending = later(note('P'));
  app().pressKey(Key::Back);
  // Closing after the exit must not announce it again: E is logged once, and neither the ticker
  // nor the pending call runs.
  app().close();
  frames(2);
  EXPECT_EQ(app().exitCode(), 0);
  EXPECT_EQ(log, "E");
}

TEST_F(RunningApp, RestartKeepsTheWallClockAndRepeatsTheChances) {
  const double chance = app().random();
  EXPECT_NE(app().random(), chance);
  Timer stale;
  stale.start(13 * 3600 * 1000, note('x'));
  // What is kept may still use the app as it goes.
  app().keep(std::shared_ptr<void>(this, [&](void*) { log += std::to_string(app().frameRate()); }));
  simulation().sleep(12 * 3600 * 1000 + 5000);

  simulation().restart();
  EXPECT_EQ(log, "24");
  EXPECT_EQ(app().uptime(), 0);
  // The sleep of twelve hours and five seconds carried the clock from noon past midnight. The
  // restart sets the uptime to 0 but not the clock.
  EXPECT_EQ(app().localTime(), (LocalTime{2025, 4, 2, 0, 0, 5}));
  EXPECT_EQ(app().random(), chance);
  simulation().sleep(24 * 3600 * 1000);
  // The sleep went past the stale timer's 13 hours, so the restart must have dropped it.
  EXPECT_EQ(log, "24");
}

TEST_F(RunningApp, OpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  config.system.openUrl = [&](const std::string& url) { opened.push_back(url); };
  start("");
  // Wrong schemes, an option, an address without a host and one with a line break are refused
  // before anything is opened.
  for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "http://", "http://a/\nb"}) {
    EXPECT_FALSE(app().device().openUrl(url)) << url;
  }
  EXPECT_TRUE(app().device().openUrl("https://example.com/?a=$(b) c"));
  // Shell characters and the space arrive unchanged.
  EXPECT_THAT(opened, ElementsAre("https://example.com/?a=$(b) c"));
}

TEST_F(RunningApp, ReadsItsDescriptorAndStartsWithoutOne) {
  EXPECT_THAT(app().device().descriptor(),
              ::testing::ContainsRegex("<versionNumber>[0-9.]+</versionNumber>"));
  EXPECT_EQ(app().device().descriptorNamespace(), "urn:tovra:runtime/1.0");
  unship("application.xml");
  start("");
  EXPECT_EQ(app().device().descriptorNamespace(), "");
}

}  // namespace
}  // namespace rt
