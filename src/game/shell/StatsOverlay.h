// A read-out of the measured frame rate, for development.
#pragma once

#include "runtime/App.h"
#include "runtime/core/Scheduler.h"
#include "runtime/text/TextField.h"

namespace tovra {

// Counts its own ticks and, about once a second, shows the rate as text. The ticker starts with
// the object, so it needs no further calls.
class StatsOverlay : public rt::TextField {
 public:
  StatsOverlay() {
    setFormat({.color = 0xFFD98A});
    ticker_.start();
  }

 private:
  void countFrame() {
    ++frames_;
    const std::int64_t elapsed = rt::app().uptime() - since_;
    if (elapsed < 1000) return;
    // Adding half the divisor rounds to nearest: 60 frames in 1008 ms give 60504 / 1008 = 60,
    // where plain division gives 59.
    setText(std::to_string((frames_ * 1000 + elapsed / 2) / elapsed) + " fps");
    since_ += elapsed;
    frames_ = 0;
  }

  std::int64_t since_ = rt::app().uptime();
  int frames_ = 0;
  rt::Ticker ticker_{[this] { countFrame(); }};
};

}  // namespace tovra
