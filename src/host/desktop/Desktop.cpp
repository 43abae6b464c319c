/*
 * Runs the app in real time until it has an exit code. runOnDesktop locks the save, completes the
 * configuration, makes the window, the speaker and the app in that order, and hands them to
 * MainLoop. Each round of the loop sleeps until an event or the next due work, pumps the app,
 * ticks a frame if its time has come, and draws unless the last draw was too recent.
 */
#include "host/desktop/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <random>

#include "host/LinkNotice.h"
#include "host/SaveFolder.h"
#include "host/Setup.h"
#include "host/desktop/Input.h"
#include "host/desktop/Speaker.h"
#include "host/desktop/Window.h"
#include "runtime/App.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Background.h"
#include "runtime/library/Library.h"
#include "runtime/net/HttpTransport.h"

namespace tovra::host {
namespace {

/// Between ticks, a drag is drawn no more often than a monitor shows it.
constexpr double kDrawIntervalMs = 16;
// While a request or background work is under way, the loop wakes this often to look for its end.
constexpr double kPollMs = 10;
constexpr double kLongestSleepMs = 1000;

void warn(const std::string& message) { std::fprintf(stderr, "tovra: %s\n", message.c_str()); }

void openInBrowser(const std::string& url) {
  // SDL hands the address over as one argument, with no shell.
  if (SDL_OpenURL(url.c_str()) != 0) warn("cannot open " + url + ": " + SDL_GetError());
}

rt::SystemCalls systemCalls() {
  return {.openUrl = noticeOr(openInBrowser),
          .readClipboard =
              [] {
                const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
                return std::string(text ? text.get() : "");
              },
          .writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
          .keepAwake = [](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }};
}

class MainLoop {
 public:
  MainLoop(rt::App& app, Window& window, Speaker& speaker)
      : app_(app), window_(window), speaker_(speaker), input_(app, window) {}

  int run() {
    while (!app_.exitCode()) {
      sleepAndTakeEvents();
      app_.pump();
      // A minimised window keeps the audio device only as long as something is playing.
      speaker_.setOn(!window_.minimised() || !app_.audio().playingChannels().empty());
      if (now() >= nextFrame_) frame();
      // A draw that comes too early is put off, not lost. After a draw at 100 ms, nextDraw_ is
      // 116; an event at 105 leaves the draw owed, and nextWork wakes the loop at 116.
      drawIsOwed_ = now() < nextDraw_;
      if (!drawIsOwed_) draw();
    }
    return *app_.exitCode();
  }

 private:
  double now() const { return static_cast<double>(app_.uptime()); }

  void sleepAndTakeEvents() {
    SDL_Event event;
    // Rounded up, because a frame can fall due at a fraction of a millisecond, and rounding down
    // would spin through waits of zero until then.
    const int sleep = static_cast<int>(std::ceil(std::max(nextWork() - now(), 0.0)));
    // Only the first call waits; the rest empty the queue, so that a burst of events costs one
    // round.
    for (int got = SDL_WaitEventTimeout(&event, sleep); got && !app_.exitCode();
         got = SDL_PollEvent(&event)) {
      input_.handle(event);
    }
  }

  // The uptime, in milliseconds, at which the loop must wake even without an event. It may lie in
  // the past, and the sleep is then zero.
  double nextWork() {
    const bool needsFrames =
        app_.frameRate() > 0 || !input_.idle() || !app_.audio().playingChannels().empty();
    double next = needsFrames ? nextFrame_ : now() + kLongestSleepMs;
    if (const auto timer = app_.untilNextTimer()) next = std::min(next, now() + static_cast<double>(*timer));
    if (app_.http().busy() || app_.background().busy()) next = std::min(next, now() + kPollMs);
    if (drawIsOwed_ || !window_.settled()) next = std::min(next, nextDraw_);
    return next;
  }

  void frame() {
    if (app_.frameRate() > 0) {
      period_ = 1000.0 / app_.frameRate();
      app_.tick();
      // Lets the draw of this same round through, so a tick is shown without waiting out the
      // interval.
      nextDraw_ = 0;
    }
    input_.frameEnded();
    // After a hitch the game goes on from where it was; it never races to catch up.
    nextFrame_ += period_;
    // With a period of 40 ms, a frame due at 100 but finished at 150 would be followed by one at
    // 140, already past; the next is set to 170 instead.
    if (nextFrame_ < now()) nextFrame_ = now() + period_ / 2;
  }

  void draw() {
    nextDraw_ = now() + kDrawIntervalMs;
    window_.draw(app_.stage());
  }

  rt::App& app_;
  Window& window_;
  Speaker& speaker_;
  Input input_;
  double period_ = 1000.0 / rt::AppConfig().frameRate;
  double nextFrame_ = 0, nextDraw_ = 0;
  bool drawIsOwed_ = false;
};

}  // namespace

int runOnDesktop(const Options& options, const std::function<void()>& launch) {
  // Declared first and so destroyed last: the lock is held until the app is gone.
  const SaveFolder save(options.saveDir.empty() ? SaveFolder::usualPath() : options.saveDir);
  rt::AppConfig config = configFor(options, save.path());
  // The art is indexed while the window opens.
  auto library = std::async(std::launch::async,
                            [folder = config.artDir()] { return std::make_shared<rt::Library>(folder); });
  Window window(config);
  Speaker speaker;
  if (!speaker.mixer()) warn("playing without sound: " + speaker.problem());

  // Waits for the indexing to end, and rethrows here whatever it threw.
  config.library = library.get();
  config.mixer = speaker.mixer();
  config.system = systemCalls();
  config.seed = std::random_device()();
  config.onMissingAsset = warn;
  rt::App app(config);
  // Drawing the empty stage tells the library at what scale to prepare the game's art.
  window.draw(app.stage());
  launch();
  return MainLoop(app, window, speaker).run();
}

}  // namespace tovra::host
