// The real game, played by a script: what its frames cost, and how much memory it takes.
#include <malloc.h>

#include <algorithm>
#include <deque>
#include <thread>

#include "Bench.h"
#include "drive/Driver.h"
#include "game/Launch.h"
#include "game/data/SaveDataManager.h"
#include "game/shell/Loading.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "host/Setup.h"
#include "runtime/App.h"
#include "runtime/Simulation.h"
#include "runtime/display/Stage.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/Renderer.h"
#include "runtime/storage/TempFolder.h"

namespace tovra::bench {
namespace {

// One frame at 24 a second is about 41.7 ms. beginFrame uses it as the longest wait for the
// rasteriser, counted from the start of the frame before.
constexpr double kFrameMs = 1000.0 / 24;
// kWorstTarget is also the limit above which noteOpenFrame counts a frame as late. The report's
// label spells out 41 ms as text, so the two have to change together.
constexpr double kMedianTarget = 1, kPercentileTarget = 8, kWorstTarget = 41;  // milliseconds
constexpr double kUndrawnTarget = 60;                                          // seconds
constexpr double kMegabyte = 1 << 20;
constexpr std::size_t kWorstListed = 8;

host::Options optionsFrom(const Arguments& arguments) {
  host::Options options = host::parseOptions(host::Program::Driver, arguments);
  if (options.script.empty()) options.script = TOVRA_SOURCE "/tests/walkthroughs/parts/whole_game.txt";
  return options;
}

/// Draws and times each frame of a simulation. Between frames the rasteriser has the time that it would have
/// in a window, but no time is spent waiting once it has nothing to do.
class Spectator {
 public:
  // The pixel buffer is sized from screen_, so screen_ starts with a null pointer and gets the
  // real one, and its stride, once pixels_ exists. The stride is in bytes: a row of 640 pixels
  // takes 2560.
  Spectator(int density, std::shared_ptr<const rt::Clock> clock)
      : density_(density),
        screen_{nullptr, Main::stageWidth * density, Main::stageHeight * density},
        pixels_(screen_.width * screen_.height) {
    screen_.pixels = pixels_.data();
    screen_.stride = screen_.width * sizeof pixels_.front();
    renderer_.setClock(std::move(clock));
  }

  void draw() {
    rt::app().stage().setScreenSize(screen_.width, screen_.height);
    renderer_.draw(rt::app().stage(), screen_);
  }

  // The wait comes before the clocks are read, so it is not counted in the frame's time. It ends
  // when the cache is idle or one frame's length after the last start, whichever is first.
  void beginFrame() {
    while (!cache_.idle() && now() < began_ + kFrameMs)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    began_ = now();
    beganOnThread_ = threadTime();
  }

  // The tick is read before drawing and the full time after it, so `time` includes `tick`. Every
  // frame goes into the percentiles, but a frame under the loading cover is kept out of the late
  // count and the list of the worst.
  void endFrame() {
    const double tick = now() - began_;
    draw();
    const double time = now() - began_;
    times_.push_back(time);
    threadTimes_.push_back(threadTime() - beganOnThread_);
    const SceneController& scenes = *game().sceneController;
    if (scenes.loading->isShown()) {
      longestCovered_ = std::max(longestCovered_, time);
      if (scenes.loading->isFadingOut()) noteMemory();
    } else {
      noteOpenFrame({time, tick, threadTimes_.back(), place()});
    }
  }

  void print() const {
    // Read before the copies below are made, so that the report's own vectors cannot raise the
    // peak.
    const double peak = peakMegabytes();
    const std::vector<double> times(times_.begin(), times_.end());
    // The targets are for the plain screen.
    const auto target = [this](double most) { return density_ == 1 ? std::optional(most) : std::nullopt; };
    report("frames", times_.size(), "");
    report("the median frame, tick and drawing", percentile(times, 0.5), "ms", target(kMedianTarget));
    report("the 99th percentile", percentile(times, 0.99), "ms", target(kPercentileTarget));
    report("the same in processor time", percentile({threadTimes_.begin(), threadTimes_.end()}, 0.99), "ms");
    report("the longest under the cover", longestCovered_, "ms");
    report("frames outside the cover over 41 ms", late_, "", target(0));
    // The list runs from the longest down, so its front is the worst frame. The target is set
    // against that one alone, which is picked out by its address.
    for (const Frame& frame : worst_) {
      report(
          "  " + frame.place + " (tick " + whole(frame.tick) + ", processor " + whole(frame.onThread) + ")",
          frame.time, "ms", &frame == &worst_.front() ? target(kWorstTarget) : std::nullopt);
    }
    report("rasters made", cache_.made(), "");
    report("peak memory", peak, "MB", target(kMemoryTarget));
    const auto& bound = rt::RasterCache::kDefaultBound;
    // Growth up to the size of a full picture cache is accepted, since the cache may still have
    // been filling at the first reading. If noteMemory never took a reading, both records are zero
    // and so is the growth.
    report("growth from the first stage's end to the last's", last_.resident - first_.resident, "MB",
           target((bound.packed + bound.unpacked) / kMegabyte));
    report("  of that on the heap, where no pictures are", last_.heap - first_.heap, "MB");
    report("the picture cache at its fullest", fullestCache_, "MB");
  }

 private:
  struct Frame {
    double time, tick, onThread;
    std::string place;
  };
  struct Memory {
    double resident = 0, heap = 0;
  };

  // Rounds a non-negative value to the nearest whole number: 2.4 gives 2, and 2.5 gives 3.
  static std::string whole(double value) { return std::to_string(static_cast<long>(value + 0.5)); }

  // endFrame adds the frame's time before it calls this, so the first frame of the run is number
  // 1. The number counts from launch, not from the start of the scene.
  std::string place() const {
    const SceneClass scene = game().sceneController->getStartClass();
    const std::string name = scene == SceneClass::GameScene
                                 ? "stage " + std::to_string(game().saveDataManager->stageSelectNo())
                                 : std::string(nameOf(scene));
    return name + ", frame " + std::to_string(times_.size());
  }

  void noteOpenFrame(const Frame& frame) {
    late_ += frame.time > kWorstTarget;
    fullestCache_ = std::max(fullestCache_, cache_.bytes() / kMegabyte);
    // upper_bound with `greater` keeps the order descending and puts an equal time after the
    // earlier one. The insertion comes first and the trim second, so a ninth frame pushes out the
    // shortest of the nine, which may be itself.
    worst_.insert(std::ranges::upper_bound(worst_, frame.time, std::greater(), &Frame::time), frame);
    if (worst_.size() > kWorstListed) worst_.pop_back();
  }

  /// Between scenes, from the end of the first stage on.
  void noteMemory() {
    // This runs on each frame of a fade, so last_ ends up holding the latest reading, while first_
    // is kept from the very first. A resident size of 0 means that first_ has not been taken yet.
    if (game().sceneController->getBeforeClass() != SceneClass::GameScene) return;
    const auto heap = mallinfo2();
    // The two lists of times grow with the run and would look like growth in the game. After
    // 100,000 frames they hold 800,000 bytes, about 0.76 MB, which is taken off both figures.
    const double ownRecords = 2 * times_.size() * sizeof(float) / kMegabyte;
    last_ = {residentMegabytes() - ownRecords, (heap.uordblks + heap.hblkhd) / kMegabyte - ownRecords};
    if (first_.resident == 0) first_ = last_;
  }

  int density_;
  // Must stay declared before pixels_, whose size is computed from it during construction.
  rt::PixelBuffer screen_;
  std::vector<std::uint32_t> pixels_;
  rt::Renderer renderer_;
  const rt::RasterCache& cache_ = rt::RasterCache::shared();

  double began_ = 0, beganOnThread_ = 0;
  // A deque grows without moving its elements. A vector would at times hold an old and a new block
  // together, and would keep spare room that noteMemory's estimate leaves out.
  std::deque<float> times_, threadTimes_;
  std::vector<Frame> worst_;  ///< outside the cover, the longest first
  int late_ = 0;
  double longestCovered_ = 0, fullestCache_ = 0;
  Memory first_, last_;
};

// The spectator and the app share one virtual clock. The spectator is declared before the
// simulation, whose callbacks refer to it, and so outlives it. The report is printed while the
// simulation still exists.
void playDrawn(int density, const host::Options& options) {
  const rt::TempFolder save;
  rt::AppConfig config = host::configFor(options, save.path());
  config.clock = std::make_shared<rt::VirtualClock>();
  Spectator spectator(density, config.clock);
  rt::Simulation simulation(config, [&] {
    spectator.draw();
    launch();
  });
  const rt::Connection begins = simulation.frameBegins.connect([&] { spectator.beginFrame(); });
  const rt::Connection ends = simulation.frameEnds.connect([&] { spectator.endFrame(); });
  drive::Driver(simulation).runFile(options.script);
  spectator.print();
}

}  // namespace

void benchPlay(const Arguments& arguments) {
  heading("The playthrough, drawn at 640 x 1120");
  playDrawn(1, optionsFrom(arguments));
}

void benchDensePlay(const Arguments& arguments) {
  heading("The playthrough, drawn at 1280 x 2240");
  // Twice the density means four times the pixels. print() sets targets only at density 1, so this
  // run reports bare figures.
  playDrawn(2, optionsFrom(arguments));
}

void benchUndrawnPlay(const Arguments& arguments) {
  heading("The playthrough, undrawn");
  const host::Options options = optionsFrom(arguments);
  // The temporary folder and the simulation live inside the timed block, so setting them up and
  // tearing them down count too. The options are parsed outside it.
  const double time = milliseconds([&] {
    const rt::TempFolder save;
    rt::Simulation simulation(host::configFor(options, save.path()), launch);
    drive::Driver(simulation).runFile(options.script);
  });
  report("from launch to the last ending", time / 1000, "s", kUndrawnTarget);
}

}  // namespace tovra::bench
