#include "runtime/core/Scheduler.h"

#include <algorithm>

#include "runtime/App.h"
#include "runtime/core/TimerQueue.h"

namespace rt {

void Ticker::start() {
  // The signal gets a copy of the function, so that a ticker may be destroyed by its own tick.
  if (!running()) connection_ = app().ticked_.connect(onTick_);
}

void Timer::start(int milliseconds, std::function<void()> action) {
  action_ = std::make_shared<std::function<void()>>(std::move(action));
  app().timers().add(app().uptime() + std::max(milliseconds, 1), action_);
}

Connection later(std::function<void()> action) {
  auto timer = std::make_shared<Timer>();
  timer->start(0, std::move(action));
  return Connection(std::move(timer));
}

}  // namespace rt
