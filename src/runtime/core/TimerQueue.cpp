#include "runtime/core/TimerQueue.h"

#include <utility>

namespace rt {

void TimerQueue::add(std::int64_t due, std::weak_ptr<std::function<void()>> action) {
  waiting_.emplace(due, std::move(action));
}

std::optional<std::int64_t> TimerQueue::nextDue() {
  while (!waiting_.empty() && waiting_.begin()->second.expired()) waiting_.erase(waiting_.begin());
  if (waiting_.empty()) return std::nullopt;
  return waiting_.begin()->first;
}

void TimerQueue::fireUntil(std::int64_t now) {
  for (auto due = nextDue(); due && *due <= now; due = nextDue()) {
    // Taken out of its timer, so that it outlives whatever it does to that timer.
    const auto action = std::exchange(*waiting_.begin()->second.lock(), nullptr);
    waiting_.erase(waiting_.begin());
    if (action) action();
  }
}

}  // namespace rt
