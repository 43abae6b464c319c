// Where an app's time comes from.
#pragma once

#include <cstdint>

namespace rt {

struct LocalTime {
  int year, month, day;  ///< month and day count from 1
  int hour, minute, second;
  bool operator==(const LocalTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  /// Milliseconds from any starting point; never goes back.
  virtual std::int64_t steadyTime() const = 0;
  /// Milliseconds since 1970.
  virtual std::int64_t wallTime() const = 0;
  virtual LocalTime localTime(std::int64_t wallTime) const = 0;
};

class SystemClock : public Clock {
 public:
  std::int64_t steadyTime() const override;
  std::int64_t wallTime() const override;
  LocalTime localTime(std::int64_t wallTime) const override;
};

/// Stands still until it is advanced. It starts at noon on 1 April 2025, and keeps Japan's time.
class VirtualClock : public Clock {
 public:
  void advance(std::int64_t milliseconds) { elapsed_ += milliseconds; }
  void setWallTime(std::int64_t wallTime) { start_ = wallTime - elapsed_; }

  std::int64_t steadyTime() const override { return elapsed_; }
  std::int64_t wallTime() const override { return start_ + elapsed_; }
  LocalTime localTime(std::int64_t wallTime) const override;

 private:
  std::int64_t start_ = 1'743'476'400'000;
  std::int64_t elapsed_ = 0;
};

}  // namespace rt
