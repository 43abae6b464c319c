// The moment of black behind which a festival stall is rearranged. It plays on while its view is closed, so a
// view asks how far it has come and never for one particular frame.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class StallBlackout {
 public:
  explicit StallBlackout(rt::Clip& black) : black_(black) { putAway(); }

  void start() {
    black_.show();
    black_.gotoAndPlay("ANIM_START");
  }
  bool hasCovered() const { return black_.reached("ANIM_MID"); }
  bool hasLifted() const { return black_.reached("ANIM_END"); }
  void putAway() {
    black_.gotoAndStop("ANIM_START");
    black_.hide();
  }

 private:
  rt::Clip& black_;
};

}  // namespace tovra
