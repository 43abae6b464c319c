// The real window on a virtual X display, worked with a real mouse and keyboard through xdotool.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "drive/Target.h"
#include "drive/Words.h"
#include "game/Launch.h"
#include "host/desktop/Desktop.h"
#include "runtime/App.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/TempFolder.h"
#include "runtime/text/TextField.h"
#include "support/Process.h"

namespace tovra::host {
namespace {

using namespace std::chrono_literals;
using test::Process;
using ::testing::HasSubstr;

// Polls a condition every 20 milliseconds and gives up with false after 60 seconds. The condition
// runs on the calling thread, so what it shares with the window's thread must be atomic or locked.
bool eventually(const std::function<bool()>& holds) {
  for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
    if (holds()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

// Gives each test its own X server and temporary folder. The server keeps its screen in a file
// there, which lets a test read the pixels that are really shown.
class WindowTest : public ::testing::Test {
 protected:
  // Must agree with the screen size in the Xvfb command below, because colorAt() computes file
  // offsets from it.
  static constexpr int kMonitorWidth = 1280, kMonitorHeight = 1000;

  void SetUp() override {
    const auto number = [&] { return rt::files::read(folder.path() + "/display").value_or(""); };
    // Xvfb picks a free display number and writes it with a line break. Waiting for the break
    // avoids reading half a number.
    ASSERT_TRUE(eventually([&] { return number().ends_with('\n'); })) << display.output();
    ::setenv("DISPLAY", (":" + std::to_string(std::stoi(number()))).c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // With no session bus, the game's libraries would fork one off while other threads run; under the address
    // sanitizer such a child can hang on a lock that the fork took along.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  }

  /// Does something to the game's window, once it has appeared.
  static bool xdotool(const std::string& commands) {
    // The class pattern matches both the game's program and a test program that opens the window
    // itself. With --sync the search waits for the window, and timeout bounds that wait.
    return Process("timeout 60 xdotool search --sync --onlyvisible --class 'tovra|test_' " + commands)
               .wait() == 0;
  }

  /// The colour that the monitor really shows; its file ends with the pixels, four bytes each.
  std::uint32_t colorAt(int x, int y) const {
    const std::string dump = rt::files::read(folder.path() + "/Xvfb_screen0").value();
    std::uint32_t pixel = 0;
    // Counting from the end makes the length of the file's header irrelevant. Pixel (0, 0) lies 4
    // × 1000 × 1280 bytes before the end, and the last one, (1279, 999), lies 4 bytes before it.
    dump.copy(reinterpret_cast<char*>(&pixel), 4,
              dump.size() - 4 * ((kMonitorHeight - y) * kMonitorWidth - x));
    return pixel & 0xFFFFFF;
  }

  // Each call names the same save folder, so two games started from one test compete for it.
  std::string game() const { return test::program("tovra") + " --save-dir " + folder.path() + "/save"; }

  // Must stay above display, whose command uses the path. The folder is then also destroyed after
  // the server that writes into it.
  rt::TempFolder folder;
  Process display{"Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1000x24 -fbdir " + folder.path() +
                  " 3>" + folder.path() + "/display"};
};

/// A red square in the stage's top left corner, which turns green if a tick finds it pressed, above a field.
struct Probe {
  static constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00;

  void launch() {
    rt::Stage& stage = rt::app().stage();
    square = &stage.addChild(std::make_shared<rt::Shape>());
    square->fillRect({0, 0, 100, 100}, {kRed});
    field = &stage.addChild(std::make_shared<rt::TextField>());
    field->setEditable(true);
    field->setY(200);
    ticker.start();
    // Copies the text while the field still exists, since the test looks at it only after the app
    // has ended.
    exiting = rt::app().exiting.connect([this] { typed = field->text(); });
  }

  void tick() {
    const rt::Stage& stage = rt::app().stage();
    // Looks at the state of the button and not at events, so a click counts only if the button is
    // still down when a tick comes.
    if (stage.pressed() && square->hitTestPoint(stage.pointer()))
      square->fillRect({0, 0, 100, 100}, {kGreen});
    // Waits for the release too, so that typing starts only after the click is over.
    focused = stage.focus() && !stage.pressed();
    // Exit code 1 fails the test's check for 0, where a stuck window would otherwise block it for
    // good.
    if (giveUp) rt::app().exit(1);
  }

  rt::Shape* square = nullptr;
  rt::TextField* field = nullptr;
  rt::Ticker ticker{[this] { tick(); }};
  rt::Connection exiting;
  std::string typed;
  // The player thread reads focused and sets giveUp while tick() runs on the thread of the window.
  std::atomic<bool> focused = false, giveUp = false;
};

TEST_F(WindowTest, AResizedWindowDrawsAndTakesAClickTypingAndEscape) {
  Probe probe;
  std::atomic<bool> ended = false;
  // The window runs on the test's own thread, so the player needs another. It is declared after
  // probe and ended, and is therefore joined before they are destroyed.
  const std::jthread player([&] {
    // At half size and centred, the stage begins 100 pixels in.
    EXPECT_TRUE(xdotool("windowmove 0 0 windowsize 520 560 windowfocus"));
    EXPECT_TRUE(
        eventually([&] { return colorAt(105, 45) == Probe::kRed && colorAt(95, 45) != Probe::kRed; }));
    // Pixel (145, 45) is the stage point (90, 90), since the stage begins at 100 and is drawn at
    // half size: (145 - 100) × 2 = 90. No pause separates press and release, yet a tick must find
    // the button down.
    EXPECT_TRUE(xdotool("mousemove 145 45 mousedown 1 mouseup 1"));
    EXPECT_TRUE(eventually([&] { return colorAt(105, 45) == Probe::kGreen; }));
    EXPECT_TRUE(xdotool("mousemove 125 125 click 1"));
    EXPECT_TRUE(eventually([&] { return probe.focused.load(); }));
    // No window is searched for here, so the keys go to the one with the focus. BackSpace removes
    // the x, which leaves ab7, and Escape must end the app.
    EXPECT_EQ(Process("xdotool key a b x BackSpace 7 Escape").wait(), 0);
    EXPECT_TRUE(eventually([&] { return ended.load(); }));
    // Has no effect if the app has already ended; otherwise the next tick ends it.
    probe.giveUp = true;
  });
  EXPECT_EQ(runOnDesktop({.saveDir = folder.path() + "/save"}, [&] { probe.launch(); }), 0);
  ended = true;
  EXPECT_EQ(probe.typed, "ab7");
}

/// Looks at the screen in each tick, as the player of stage 1 would, and says what the mouse should do next.
class Eyes {
 public:
  void open() { ticker_.start(); }
  // Empties the advice as it hands it over, so one look at the screen leads to at most one action.
  std::string takeAdvice() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(advice_, {});
  }
  std::atomic<bool> giveUp = false;

 private:
  static bool shown(const char* target) { return drive::Target(target).shown(); }
  static std::string moveTo(rt::Point point) {
    // Gives window pixels, which are also monitor pixels because the test moves the window to (0,
    // 0).
    const rt::Point pixel = rt::app().stage().toScreen().apply(point);
    return " mousemove " + std::to_string(std::lround(pixel.x)) + " " + std::to_string(std::lround(pixel.y));
  }

  std::string advise() {
    if (shown("KAKUDAI_TUTORIAL_1") && shown("mc_itemWaku_1")) {
      // Drags the item instead of clicking it. The pauses let ticks pass while the button is down
      // and again once the pointer has arrived.
      return moveTo(drive::Target("mc_itemWaku_1").position()) + " mousedown 1 sleep 0.2" +
             moveTo(drive::Target("mc_talkHitArea").position()) + " sleep 0.2 mouseup 1";
    }
    // Remembers the tutorial after it has gone from the screen, because the last target below
    // depends on it from then on.
    hasKey_ = hasKey_ || shown("ITEM_TUTORIAL_1");
    // The order is the priority: the first target that can be reached gets the click, and the hit
    // area in the scene is tried last.
    for (const char* target :
         {"button_start", "mc_gameClose", "KakeraGetPop/button_close", "mc_dummyHitArea",
          "ItemPop/button_close", hasKey_ ? "mc_kakudai1HitArea" : "mc_client1HitArea"}) {
      if (const auto point = drive::Target(target).reach()) return moveTo(*point) + " click 1";
    }
    return "";
  }

  void look() {
    // Converts giveUp to the exit code: 0 when the result appears, 1 when time has run out.
    if (giveUp || shown("ResultPop")) return rt::app().exit(giveUp);
    const std::scoped_lock lock(mutex_);
    // While something is busy, this also wipes older advice that might no longer fit the screen.
    advice_ = drive::BusyCheck::anyHolds() ? "" : advise();
  }

  rt::Ticker ticker_{[this] { look(); }};
  std::mutex mutex_;
  std::string advice_;
  bool hasKey_ = false;
};

TEST_F(WindowTest, AMouseClearsTheFirstStage) {
  Eyes eyes;
  const auto launchAndWatch = [&] {
    launch();
    eyes.open();
  };
  std::jthread hand([&](const std::stop_token& stop) {
    EXPECT_TRUE(xdotool("windowmove 0 0 windowfocus"));
    // Passing the time limit does not end this loop. It sets giveUp, look() then ends the app, and
    // the loop runs on until a stop is requested.
    for (const auto end = std::chrono::steady_clock::now() + 300s; !stop.stop_requested();) {
      if (const auto advice = eyes.takeAdvice(); !advice.empty()) Process("xdotool" + advice).wait();
      std::this_thread::sleep_for(150ms);
      eyes.giveUp = std::chrono::steady_clock::now() > end;
    }
  });
  EXPECT_EQ(runOnDesktop({.saveDir = folder.path() + "/save"}, launchAndWatch), 0);
  // Assigning an empty thread asks the old one to stop and joins it, so no mouse command is still
  // running when the save is checked.
  hand = {};

  // A separate program reads the save, which shows that the result reached the disk.
  ASSERT_TRUE(rt::files::write(folder.path() + "/script", "expect-saved stageStats[1] 4"));
  Process check(test::program("tovra-drive") + " --save-dir " + folder.path() + "/save " + folder.path() +
                "/script");
  EXPECT_EQ(check.wait(), 0) << check.output();
}

TEST_F(WindowTest, TheGameRunsWithoutSoundKeepsOutASecondCopyAndCloses) {
  Process first("env SDL_AUDIODRIVER=none " + game());
  ASSERT_TRUE(xdotool("windowmove 0 0")) << first.output();
  // Two points of different colour, one of them not black, show that the game has drawn something.
  EXPECT_TRUE(eventually([&] { return colorAt(250, 100) != colorAt(250, 450) && colorAt(250, 450) != 0; }));

  Process second(game());
  EXPECT_EQ(second.wait(), 1);
  EXPECT_THAT(second.output(), HasSubstr("another copy"));
  EXPECT_EQ(first.terminate(), 0) << first.output();
  EXPECT_THAT(first.output(), HasSubstr("without sound"));
}

TEST_F(WindowTest, TheGameSaysSoWhenThereIsNoDisplay) {
  // Takes away the display that SetUp() had set and looks for a Wayland socket in a folder without
  // one. A hang would end with the exit code of timeout, which is not 1.
  Process blind("env -u DISPLAY XDG_RUNTIME_DIR=" + folder.path() + " timeout 60 " + game());
  EXPECT_EQ(blind.wait(), 1);
  EXPECT_THAT(blind.output(), HasSubstr("no display"));
}

}  // namespace
}  // namespace tovra::host
