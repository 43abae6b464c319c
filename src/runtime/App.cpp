/*
 * Holds the one running app, with all that it owns in a single State that app() reaches through a
 * global pointer. The host drives it: pump delivers what is due, tick moves the stage and then the
 * tickers, and the other entry points pass on what the player does. Exiting merely records a code;
 * from then on those entry points return at once, and the teardown waits for the destructor.
 */
#include "runtime/App.h"

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>

#include "runtime/AppConfig.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Background.h"
#include "runtime/core/TimerQueue.h"
#include "runtime/device/DeviceServices.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/net/HttpTransport.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/Storage.h"

namespace rt {
namespace {

App* current = nullptr;

AppConfig withDefaults(AppConfig config) {
  if (!config.clock) config.clock = std::make_shared<SystemClock>();
  if (!config.library) config.library = std::make_shared<Library>(config.artDir());
  if (!config.http) config.http = std::make_shared<LocalTransport>();
  return config;
}

}  // namespace

// The order of the members matters. The config comes first because the later ones are built from
// it, and the storage precedes the device and the audio, which ask it for install paths. Members
// are destroyed in reverse, so the stage is released first.
struct App::State {
  explicit State(const AppConfig& given) : config(withDefaults(given)) {}

  AppConfig config;
  std::int64_t launchTime = config.clock->steadyTime();
  std::mt19937_64 generator{config.seed};
  TimerQueue timers;
  Background background;
  Storage storage{config.storageDir, config.installDir, config.freeSpace};
  Device device{config.device, config.system,
                files::read(storage.installPath("application.xml")).value_or("")};
  Audio audio{storage.installPath("sound"), config.clock, config.mixer};
  std::set<std::string> reported;
  std::vector<std::shared_ptr<void>> kept;
  std::optional<DeviceServices> services;
  std::vector<std::weak_ptr<std::function<void()>>> backKeyTakers;
  std::optional<int> exitCode;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(config.stageWidth, config.stageHeight);
};

App::App(const AppConfig& config) {
  // Checked before the State is built, so a second app fails without disturbing the first.
  if (current) throw std::logic_error("an app is already running");
  state_ = std::make_unique<State>(config);
  stage().setScreenSize(config.device.screenWidth, config.device.screenHeight);
  // Set last: if building the State throws, no half-made app is left behind as the current one.
  current = this;
}

// The stage is emptied first, then the kept objects, then the services. The global pointer is
// cleared at the end, so that destructors run by these steps can still call app().
App::~App() {
  stage().removeChildren();
  stage().settle();
  while (!state_->kept.empty()) {
    // Taken off the list before it dies at the end of the pass, so its destructor meets a
    // consistent list. Anything it passes to keep is dropped by the same loop.
    const auto last = std::move(state_->kept.back());
    state_->kept.pop_back();
  }
  state_->services.reset();
  stage().settle();
  current = nullptr;
}

App& app() {
  if (!current) throw std::logic_error("no app is running");
  return *current;
}

Stage& App::stage() { return *state_->stage; }
Library& App::library() { return *state_->config.library; }
Audio& App::audio() { return state_->audio; }
Storage& App::storage() { return state_->storage; }
Background& App::background() { return state_->background; }
Device& App::device() { return state_->device; }
const HostSettings& App::hosts() const { return state_->config.hosts; }
HttpTransport& App::http() { return *state_->config.http; }
TimerQueue& App::timers() { return state_->timers; }

DeviceServices& App::services() {
  // Made on first use and then held, so the factory runs once.
  if (!state_->services)
    state_->services = state_->config.services ? state_->config.services() : DeviceServices{};
  return *state_->services;
}

Matrix App::deviceToStage() const {
  const DeviceInfo& device = state_->config.device;
  // toScreen maps the stage to the screen, so its inverse takes device pixels back to the stage.
  return state_->stage->toScreen({0, 0, 1.0 * device.screenWidth, 1.0 * device.screenHeight}).inverted();
}

int App::frameRate() const { return state_->config.frameRate; }
void App::setFrameRate(int rate) { state_->config.frameRate = std::max(rate, 0); }

std::int64_t App::uptime() const { return state_->config.clock->steadyTime() - state_->launchTime; }
std::int64_t App::wallTime() const { return state_->config.clock->wallTime(); }
LocalTime App::localTime(std::int64_t wallTime) const { return state_->config.clock->localTime(wallTime); }

// The generator's result stays below 1: the largest 53-bit value, 2^53 - 1, is scaled by 2^-53.
double App::random() {
  if (state_->config.random) return state_->config.random();
  // The top 53 bits, by hand: the standard distributions differ from one library to the next.
  return static_cast<double>(state_->generator() >> 11) * 0x1p-53;
}

void App::reportMissing(std::string_view kind, std::string_view name) {
  const auto [message, isNew] =
      state_->reported.insert("missing " + std::string(kind) + " " + std::string(name));
  if (isNew && state_->config.onMissingAsset) state_->config.onMissingAsset(*message);
}

void App::keep(std::shared_ptr<void> object) { state_->kept.push_back(std::move(object)); }

void App::exit(int code) {
  // The first code stands. If a listener of exiting calls exit(3), the exit(0) that follows in
  // close changes nothing.
  if (!state_->exitCode) state_->exitCode = code;
}

std::optional<int> App::exitCode() const { return state_->exitCode; }

void App::pump() {
  // Tested on entry alone: when a reply's handler calls exit, the remaining steps of this pass
  // still run.
  if (exitCode()) return;
  http().poll();
  background().poll();
  timers().fireUntil(uptime());
  audio().poll();
  stage().settle();
}

std::optional<std::int64_t> App::untilNextTimer() {
  const auto due = timers().nextDue();
  if (!due || exitCode()) return std::nullopt;
  // An overdue timer gives 0, not a negative wait.
  return std::max<std::int64_t>(*due - uptime(), 0);
}

void App::tick() {
  if (exitCode()) return;
  stage().beginTick();
  ticked_.emit();
  stage().settle();
}

void App::suspend() {
  if (exitCode()) return;
  deactivated.emit();
  stage().settle();
}

void App::resume() {
  if (exitCode()) return;
  activated.emit();
  stage().settle();
}

void App::close() {
  if (exitCode()) return;
  exiting.emit();
  exit(0);
}

Connection App::takeBackKey(std::function<void()> listener) {
  // The list gets a weak reference and the connection the owning one, so dropping the connection
  // is enough to give the key back.
  auto held = std::make_shared<std::function<void()>>(std::move(listener));
  state_->backKeyTakers.push_back(held);
  return Connection(std::move(held));
}

void App::pressKey(Key key) {
  if (exitCode()) return;
  auto& takers = state_->backKeyTakers;
  // Ended connections are pruned first, so that the last entry is a live one, the newest taker.
  std::erase_if(takers, [](const auto& taker) { return taker.expired(); });
  // The locked pointer lasts until the call returns, so a listener may drop its own connection, as
  // a view does when the back key closes it.
  if (key == Key::Back && !takers.empty()) return (*takers.back().lock())();
  KeyEvent event{key};
  keyDown.emit(event);
  if (key == Key::Back && !event.defaultPrevented) close();
}

}  // namespace rt
