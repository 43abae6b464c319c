// Events with listeners that cannot outlive their owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace rt {

/// Keeps one listener connected. Dropping or resetting it disconnects the listener.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}
  Connection(Connection&&) = default;
  Connection& operator=(Connection&&) = default;

  void reset() { listener_.reset(); }
  explicit operator bool() const { return listener_ != nullptr; }

 private:
  std::shared_ptr<void> listener_;
};

/// Calls its listeners in the order in which they connected. A listener connected during a call first
/// hears the next one; a listener may disconnect anything, or destroy the signal, while it runs.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Connection connect(Listener listener) {
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    auto held = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(held);
    return Connection(std::move(held));
  }

  void emit(Args... args) const {
    for (const auto snapshot = listeners_; const auto& entry : snapshot) {
      if (const auto listener = entry.lock()) (*listener)(args...);
    }
  }

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace rt
