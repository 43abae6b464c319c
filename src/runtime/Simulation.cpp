/*
 * Steps an app along a virtual clock. Each frame is cut at the due times of timers, and after each
 * cut the background work is waited for and the app is pumped, so that results do not depend on
 * the machine's speed. The tick comes last.
 */
#include "runtime/Simulation.h"

#include "runtime/App.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Background.h"
#include "runtime/net/HttpTransport.h"

namespace rt {

Simulation::Simulation(AppConfig config, std::function<void()> launch)
    : config_(std::move(config)),
      launch_(std::move(launch)),
      clock_(std::dynamic_pointer_cast<VirtualClock>(config_.clock)) {
  if (!clock_) config_.clock = clock_ = std::make_shared<VirtualClock>();
  config_.onMissingAsset = [this, tell = config_.onMissingAsset](const std::string& message) {
    missingAssets_.push_back(message);
    if (tell) tell(message);
  };
  start();
}

Simulation::~Simulation() = default;

void Simulation::start() {
  app_ = std::make_unique<App>(config_);
  // Connected before launch, so that sounds started by the launch itself are logged too.
  soundLog_ =
      app_->audio().started.connect([this](const std::string& name) { startedSounds_.push_back(name); });
  if (launch_) launch_();
}

void Simulation::restart() {
  app_->close();
  // The old app must be gone before start makes the next, because App throws while another is
  // running.
  app_.reset();
  start();
}

void Simulation::frame() {
  // Whole milliseconds that add up to exactly a second for each second's worth of frames.
  const auto startOf = [this](std::int64_t frame) { return frame * 1000 / config_.frameRate; };
  // At 24 frames a second, the first three frames last 41, 42 and 42 milliseconds, since they
  // start at 0, 41 and 83 and the fourth at 125.
  std::int64_t left = startOf(frameCount_ + 1) - startOf(frameCount_);
  ++frameCount_;
  frameBegins.emit();

  // Otherwise the game's time-outs would run out before any real server could answer.
  if (app_->http().busy()) app_->http().wait(static_cast<int>(left));

  while (left > 0) {
    const std::int64_t step = std::min(left, app_->untilNextTimer().value_or(left));
    clock_->advance(step);
    left -= step;
    app_->background().wait();
    app_->pump();
  }
  if (app_->frameRate() > 0) app_->tick();
  frameEnds.emit();
}

void Simulation::frames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

void Simulation::sleep(std::int64_t milliseconds) {
  clock_->advance(milliseconds);
  app_->background().wait();
  app_->pump();
}

}  // namespace rt
