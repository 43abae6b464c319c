// A star that twinkles now and then, each time somewhere near the place where it was drawn.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class EffectStarMC : public rt::Clip {
 public:
  explicit EffectStarMC(const rt::Layout& layout);

  /// Twinkles at once, and draws the whole seconds that it is to rest between twinkles from then on.
  void start(int minSeconds, int maxSeconds);
  /// Counts a frame of rest, and starts the next twinkle when it is due.
  void play_loop();
  void randPos(int x, int y);

  int animInterval = 0;
  int animCnt = 0;

 private:
  rt::Point home_;
};

}  // namespace tovra
