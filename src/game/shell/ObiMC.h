// The band ("obi") that lies above every scene and closes the picture off on a screen taller than the art.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

/// Taps pass through it.
class ObiMC : public rt::Clip {
 public:
  explicit ObiMC(const rt::Layout& layout);
};

}  // namespace tovra
