// Guides that an artist places in a clip to lay it out by. The player sees neither.

#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"

namespace tovra {

/// Still counts in the size of its parent.
class AlignGuideMC : public rt::Clip {
 public:
  explicit AlignGuideMC(const rt::Layout& layout) : Clip(layout) {
    addFrameScript(1, [this] { hide(); });
  }
};
RT_CLIP_CLASS(AlignGuideMC);

/// Leaves its parent in its first tick, so that the parent measures without it.
class BgSizeDummyMC : public AlignGuideMC {
 public:
  explicit BgSizeDummyMC(const rt::Layout& layout) : AlignGuideMC(layout) { firstTick_.start(); }

 private:
  rt::Ticker firstTick_{[this] {
    firstTick_.stop();
    removeFromParent();
  }};
};
RT_CLIP_CLASS(BgSizeDummyMC);

}  // namespace tovra
