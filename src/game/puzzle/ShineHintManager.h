// A glint that points the player at a spot.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class ShineHintManager : public rt::Clip {
 public:
  using Clip::Clip;
  void animStart();

 private:
  static constexpr int SHINE_MAX = 3, RAND_SCALE_MIN = 8, RAND_SCALE_MAX = 12;
};

}  // namespace tovra
