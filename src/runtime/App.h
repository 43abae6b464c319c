// The running app as the game sees it: the stage, time, chance, its life cycle and the machine's services.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "runtime/core/Clock.h"
#include "runtime/core/Signal.h"

namespace rt {

struct AppConfig;
struct DeviceServices;
struct HostSettings;
struct Matrix;
class Audio;
class Background;
class Device;
class HttpTransport;
class Library;
class Stage;
class Storage;
class TimerQueue;

enum class Key { Back, Other };

struct KeyEvent {
  Key key;
  bool defaultPrevented = false;  ///< left alone, the back key exits the app
};

/// There is one at a time, but a process may run several in turn. So whatever the game keeps in a static
/// must be cleared by the destructor of something that is on the stage or was given to `keep`.
class App {
 public:
  /// Throws AssetError for malformed art.
  explicit App(const AppConfig& config);
  /// Clears the stage and drops what was kept, while every service still works.
  ~App();

  Stage& stage();
  Library& library();
  Audio& audio();
  Storage& storage();
  Background& background();
  Device& device();
  DeviceServices& services();
  const HostSettings& hosts() const;

  /// From the pixels of the screen that the device reports, whatever size a host's window has.
  Matrix deviceToStage() const;

  /// Ticks a second; at 0 there are none, while timers, input and drawing go on.
  int frameRate() const;
  void setFrameRate(int rate);

  /// Milliseconds since launch, and since 1970.
  std::int64_t uptime() const;
  std::int64_t wallTime() const;
  /// The calendar where the player is: now, or at a wall-clock time.
  LocalTime localTime() const { return localTime(wallTime()); }
  LocalTime localTime(std::int64_t wallTime) const;
  /// Uniform in [0, 1).
  double random();

  /// Says that the game needs a "picture", "clip", "sound" or "file" that it cannot find, and goes on
  /// without. The host hears of each once.
  void reportMissing(std::string_view kind, std::string_view name);

  /// Owns `object` for the rest of the run. The last one kept is the first to go.
  void keep(std::shared_ptr<void> object);

  /// Ends the run once the current call returns to the host.
  void exit(int code);

  Signal<> activated;
  Signal<> deactivated;
  Signal<> exiting;
  Signal<KeyEvent&> keyDown;
  /// For a view that covers the app: while the connection lasts, the back key goes to it alone.
  Connection takeBackKey(std::function<void()> listener);

  // The rest is for whoever runs the app.

  /// Delivers what is due between ticks: timers, HTTP replies, background work and the ends of sounds.
  void pump();
  /// Milliseconds until the next timer is due, if there is one.
  std::optional<std::int64_t> untilNextTimer();
  /// One tick: the playheads move, then the tickers run.
  void tick();

  /// The player leaves the app, comes back to it, or closes it.
  void suspend();
  void resume();
  void close();
  void pressKey(Key key);
  /// Set once the app has ended.
  std::optional<int> exitCode() const;

  HttpTransport& http();

 private:
  friend class Ticker;
  friend class Timer;
  TimerQueue& timers();

  Signal<> ticked_;
  struct State;
  std::unique_ptr<State> state_;
};

/// Throws std::logic_error while there is none.
App& app();

}  // namespace rt
