// The memory fragment as it lies in a scene or a box. It rests on frame 1; played from "FALL_START" it drops
// from where it was stuck, and hides itself at the end.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class KakeraMC : public rt::Clip {
 public:
  explicit KakeraMC(const rt::Layout& layout);

 private:
  static constexpr int SHINE_MAX = 3, RAND_SCALE_MIN = 8, RAND_SCALE_MAX = 10;
};

}  // namespace tovra
