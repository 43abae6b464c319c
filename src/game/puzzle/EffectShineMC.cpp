/*
 * Drives the sparkle by frame scripts: the first frame hides it, and the last jumps back to the
 * second, so the loop never meets the hiding frame again.
 */
#include "game/puzzle/EffectShineMC.h"

#include "game/puzzle/Numbered.h"
#include "game/toolkit/MyUtil.h"
#include "game/toolkit/Tutility.h"

namespace tovra {
namespace {
constexpr int kLoopStart = 2;
}

RT_CLIP_CLASS(EffectShineMC);

EffectShineMC::EffectShineMC(const rt::Layout& layout) : Clip(layout) {
  Tutility::toEnabled(*this, false);
  addFrameScript(1, [this] { hide(); });
  addFrameScript(kLoopStart, [this] { show(); });
  addFrameScript(totalFrames(), [this] { gotoAndPlay(kLoopStart); });
}

void EffectShineMC::scatter(int minScale, int maxScale) {
  // Limits of 5 and 12 give a scale from 0.5 to 1.2.
  setScale(MyUtil::xGetRandom(minScale, maxScale) * 0.1);
  gotoAndPlay(MyUtil::xGetRandom(kLoopStart, totalFrames()));
  // A start beyond frame 2 misses the script that shows the clip, so it is shown here.
  show();
}

void EffectShineMC::scatterAll(const rt::Clip& holder, int count, int minScale, int maxScale) {
  for (auto* sparkle : numberedChildren<EffectShineMC>(holder, "mc_shine#", count)) {
    sparkle->scatter(minScale, maxScale);
  }
}

void EffectShineMC::_remove() {
  stop();
  removeChildren();
}

}  // namespace tovra
