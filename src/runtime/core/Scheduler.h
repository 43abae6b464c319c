// The two ways to be called later: on every tick, or once after a delay. Both stop when destroyed.
#pragma once

#include <functional>

#include "runtime/core/Signal.h"

namespace rt {

/// A listener on the frame tick. Tickers run in the order in which they were started.
class Ticker {
 public:
  explicit Ticker(std::function<void()> onTick) : onTick_(std::move(onTick)) {}

  /// Starting a running ticker changes nothing. Started during a tick, it first runs in the next.
  void start();
  void stop() { connection_.reset(); }
  bool running() const { return static_cast<bool>(connection_); }

 private:
  std::function<void()> onTick_;
  Connection connection_;
};

/// A one-shot timer on the millisecond clock. Timers due together fire in the order in which they were
/// started, and they fire at frame rate 0 too. The action may restart or destroy its timer.
class Timer {
 public:
  Timer() = default;
  Timer(Timer&&) = default;
  Timer& operator=(Timer&&) = default;

  /// Replaces whatever the timer was waiting to do. It waits at least a millisecond.
  void start(int milliseconds, std::function<void()> action);
  void stop() { action_.reset(); }
  bool running() const { return action_ && *action_; }

 private:
  std::shared_ptr<std::function<void()>> action_;
};

/// Calls `action` soon after the current call has returned, unless the connection is dropped first.
Connection later(std::function<void()> action);

}  // namespace rt
