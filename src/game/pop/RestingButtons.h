// Buttons that come up where a player may still be tapping. They rest a moment, dimmed, before they take a
// tap, so that a button that is not ready does not look it.
#pragma once

#include <utility>
#include <vector>

#include "runtime/display/Clip.h"

namespace tovra {

class RestingButtons {
 public:
  static constexpr int kFrames = 12;  ///< half a second at 24 frames a second
  static constexpr double kAlpha = .6;

  /// The buttons are dimmed and take no taps until the rest is over.
  void start(std::vector<rt::Clip*> buttons) {
    buttons_ = std::move(buttons);
    frames_ = kFrames;
    for (rt::Clip* button : buttons_) {
      button->setInputEnabled(false);
      button->setAlpha(kAlpha);
    }
  }

  /// Counts a frame. At the rest's end the buttons take taps and are drawn in full.
  void step() {
    if (frames_ == 0 || --frames_ > 0) return;
    for (rt::Clip* button : std::exchange(buttons_, {})) {
      button->setInputEnabled(true);
      button->setAlpha(1);
    }
  }

  bool resting() const { return !buttons_.empty(); }

 private:
  std::vector<rt::Clip*> buttons_;
  int frames_ = 0;
};

}  // namespace tovra
