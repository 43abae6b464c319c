// The desktop program itself, on a virtual X display and with SDL's dummy speaker.
#include <thread>

#include "Bench.h"
#include "drive/Target.h"
#include "game/Launch.h"
#include "game/data/Pro.h"
#include "game/data/SaveDataManager.h"
#include "game/shell/Loading.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "host/desktop/Desktop.h"
#include "runtime/App.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Scheduler.h"
#include "runtime/storage/TempFolder.h"

namespace tovra::bench {
namespace {

constexpr double kLaunchTarget = 1000;                            // milliseconds
constexpr double kRestingTarget = 5, kMinimisedTarget = 0.5;      // per cent of a core
constexpr int kSettleMs = 8000, kWatchMs = 10000, kPuzzleNo = 7;  // a puzzle with a running fountain

/// Watches from inside the app, one step after another, and exits it at the end.
class Observer {
 public:
  explicit Observer(double launchTime) : launchTime_(launchTime) { titleWatch_.start(); }

 private:
  void lookForTitle() {
    const SceneController& scenes = *game().sceneController;
    if (scenes.getStartClass() != SceneClass::TitleScene || scenes.loading->isShown()) return;
    titleWatch_.stop();
    // A timer fires once this frame has been drawn.
    timer_.start(1, [this] {
      report("launch to the title, the cover gone", now() - launchTime_, "ms", kLaunchTarget);
      startPuzzle();
    });
  }

  void startPuzzle() {
    game().saveDataManager->setStageSelectNo(kPuzzleNo);
    game().pro->storySkipFlg = 1;
    game().sceneController->toScene(SceneClass::GameScene);
    timer_.start(kSettleMs, [this] {
      if (!drive::Target("mc_itemWakuManager").shown() || rt::app().audio().playingChannels().empty())
        throw std::runtime_error("there is no puzzle with music to rest on");
      measure("resting on a puzzle with its music", kRestingTarget, [this] { minimise(); });
    });
  }

  /// With no window manager, unmapping is what makes a window minimised.
  void minimise() {
    run("xdotool search --onlyvisible --class tovra windowunmap");
    timer_.start(1000, [this] {
      if (rt::app().frameRate() > 0) throw std::runtime_error("the game has not been suspended");
      measure("minimised", kMinimisedTarget, [] { rt::app().close(); });
    });
  }

  void measure(const std::string& what, double target, const std::function<void()>& next) {
    timer_.start(kWatchMs, [=, start = now(), used = processTime()] {
      report(what, 100 * (processTime() - used) / (now() - start), "% core", target);
      next();
    });
  }

  double launchTime_;
  rt::Ticker titleWatch_{[this] { lookForTitle(); }};
  rt::Timer timer_;
};

}  // namespace

/// Runs itself again on the display, given the time at which the shell there started it.
void benchWindow(const Arguments& arguments) {
  if (arguments.empty()) {
    heading("The real window, from an empty save");
    // The window takes nine tenths of the monitor's height.
    return run("env -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1245x24' " +
               sectionCommand("window display"));
  }
  if (arguments.front() == "display") return run(sectionCommand("window " + std::to_string(now())));

  const rt::TempFolder save;
  host::runOnDesktop({.saveDir = save.path()}, [&] {
    launch();
    rt::app().keep(std::make_shared<Observer>(std::stod(arguments.front())));
  });
  report("peak memory", peakMegabytes(), "MB", kMemoryTarget);
}

}  // namespace tovra::bench
