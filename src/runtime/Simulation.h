// Runs an app with no window on a virtual clock, as fast as it can go and the same way every time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/AppConfig.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Signal.h"

namespace rt {

class App;

class Simulation {
 public:
  /// `launch` puts the content on the stage of each new app.
  explicit Simulation(AppConfig config, std::function<void()> launch = {});
  ~Simulation();

  App& app() { return *app_; }
  VirtualClock& clock() { return *clock_; }

  /// Lets the time of one frame pass, firing each timer at its own millisecond, and ticks unless the frame
  /// rate is 0. While a real server is being asked, the frame takes real time too.
  void frame();
  void frames(int count);
  /// Jumps the clocks ahead without ticks, as for a device that slept. Overdue timers then fire once.
  void sleep(std::int64_t milliseconds);

  /// Closes the app and starts a new one on the same save.
  void restart();

  /// The sounds that have started, oldest first; whoever has dealt with them may clear them.
  std::vector<std::string>& startedSounds() { return startedSounds_; }
  /// What the app has reported, such as "missing sound SE_OK".
  std::vector<std::string>& missingAssets() { return missingAssets_; }

  /// Around each frame, for whoever draws or times them.
  Signal<> frameBegins, frameEnds;

 private:
  void start();

  AppConfig config_;
  std::function<void()> launch_;
  std::shared_ptr<VirtualClock> clock_;
  std::vector<std::string> startedSounds_;
  std::vector<std::string> missingAssets_;
  Connection soundLog_;
  std::unique_ptr<App> app_;
  std::int64_t frameCount_ = 0;
};

}  // namespace rt
