// Weak pointers that already work while their subject is being constructed.
#pragma once

#include <memory>

namespace rt {

/// The base of anything that a Watch can point at.
class Watchable {
 public:
  Watchable() = default;
  Watchable(const Watchable&) = delete;
  Watchable& operator=(const Watchable&) = delete;

  std::weak_ptr<const void> lifetime() const {
    if (!token_) token_ = std::make_shared<char>();
    return token_;
  }

 protected:
  ~Watchable() = default;

 private:
  mutable std::shared_ptr<const void> token_;
};

/// A pointer that reads as null once its subject is gone.
template <class T>
class Watch {
 public:
  Watch() = default;
  Watch(T* subject) : subject_(subject) {
    if (subject) lifetime_ = subject->lifetime();
  }

  T* get() const { return lifetime_.expired() ? nullptr : subject_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* subject_ = nullptr;
  std::weak_ptr<const void> lifetime_;
};

}  // namespace rt
