// The band ("obi") that lies above every scene and hems the picture on a screen tall enough to show its ends.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

/// Taps pass through it.
class ObiMC : public rt::Clip {
 public:
  explicit ObiMC(const rt::Layout& layout);
};

}  // namespace tovra
