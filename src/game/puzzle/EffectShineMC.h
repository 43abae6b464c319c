// A twinkling sparkle. It waits unseen on frame 1, and from then on loops from frame 2.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class EffectShineMC : public rt::Clip {
 public:
  explicit EffectShineMC(const rt::Layout& layout);

  /// Plays on from a random frame at a random size, given in tenths, so that no two twinkle in step.
  void scatter(int minScale, int maxScale);
  /// Scatters the children "mc_shine1" to "mc_shine<count>" of `holder`.
  static void scatterAll(const rt::Clip& holder, int count, int minScale, int maxScale);

  void _remove();
};

}  // namespace tovra
