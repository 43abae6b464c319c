// The app's waiting timers, in the order in which they will fire.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace rt {

class TimerQueue {
 public:
  /// The action is held weakly, and emptied when it fires.
  void add(std::int64_t due, std::weak_ptr<std::function<void()>> action);
  std::optional<std::int64_t> nextDue();
  void fireUntil(std::int64_t now);

 private:
  std::multimap<std::int64_t, std::weak_ptr<std::function<void()>>> waiting_;
};

}  // namespace rt
