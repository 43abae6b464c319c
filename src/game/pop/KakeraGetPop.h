// The fragment screen, between a stage's clear conversation and its epilogue.
#pragma once

#include "game/pop/BasePop.h"
#include "game/toolkit/AnimHelperManager.h"

namespace tovra {

// Once open, it runs through ANIM_DELAY and ANIM_HEADER_MOVE to ANIM_END, the one state that heeds
// the close button.
class KakeraGetPop : public BasePop {
 public:
  explicit KakeraGetPop(const rt::Layout& layout);

  void popOpen() override;
  void play_loop() override;

  // Set to 1 on closing; nothing in this class clears it.
  int notifyParentClose = 0;

 private:
  enum class AnimStat { ANIM_END = 0, ANIM_HEADER_MOVE = 1, ANIM_DELAY = 2 };

  void openEnd() override;
  void dropHeader();
  void stepHeader();
  void close();

  rt::Clip& header = clip("mc_header");
  rt::Clip& adWaku = clip("mc_adWaku");
  // Read before any drop moves the header, so it has to be declared after `header`.
  const double headerY = header.y();
  AnimHelperManager headerMove;
  AnimStat animStat = AnimStat::ANIM_END;
  int animDelayCnt = 0;
};

}  // namespace tovra
