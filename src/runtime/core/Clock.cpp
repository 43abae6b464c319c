/*
 * Reads the standard clocks in milliseconds and breaks wall time down into calendar fields, in the
 * machine's zone for `SystemClock` and in Japan's for `VirtualClock`.
 */
#include "runtime/core/Clock.h"

#include <chrono>
#include <ctime>

namespace rt {
namespace {

constexpr std::time_t kJapanOffsetSeconds = 9 * 60 * 60;

template <class Source>
std::int64_t millisecondsOf() {
  // The steady clock counts from an arbitrary point, so its values only make sense as differences.
  return std::chrono::duration_cast<std::chrono::milliseconds>(Source::now().time_since_epoch()).count();
}

// A `tm` counts years from 1900 and months from 0.
LocalTime fromCalendar(const std::tm& time) {
  return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

}  // namespace

std::int64_t SystemClock::steadyTime() const { return millisecondsOf<std::chrono::steady_clock>(); }

std::int64_t SystemClock::wallTime() const { return millisecondsOf<std::chrono::system_clock>(); }

LocalTime SystemClock::localTime(std::int64_t wallTime) const {
  const std::time_t seconds = wallTime / 1000;
  std::tm time{};
  localtime_r(&seconds, &time);
  return fromCalendar(time);
}

LocalTime VirtualClock::localTime(std::int64_t wallTime) const {
  // The shifted time is read as if it were UTC, so the machine's zone has no say: 03:00 UTC
  // becomes 12:00.
  const std::time_t seconds = wallTime / 1000 + kJapanOffsetSeconds;
  std::tm time{};
  gmtime_r(&seconds, &time);
  return fromCalendar(time);
}

}  // namespace rt
