/*
 * Alternates a twinkle with a rest counted in frames. `start` fixes the home position and the
 * length of the rest; after that `play_loop` must run once a frame to bring on the next twinkle.
 */
#include "game/scene/EffectStarMC.h"

#include "game/toolkit/MyUtil.h"
#include "game/toolkit/Tutility.h"

namespace tovra {
namespace {

constexpr int kFramesPerSecond = 24;  // whatever the frame rate
constexpr int kLastTwinkleFrame = 17;
constexpr int kStrayAcross = 100, kStrayUp = 25, kStrayDown = 50;

}  // namespace

RT_CLIP_CLASS(EffectStarMC);

EffectStarMC::EffectStarMC(const rt::Layout& layout) : Clip(layout) {
  addFrameScript(kLastTwinkleFrame, [this] { animCnt = 0; });
  Tutility::toEnabled(*this, false);
}

void EffectStarMC::start(int minSeconds, int maxSeconds) {
  home_ = position();
  animInterval = MyUtil::xGetRandom(minSeconds, maxSeconds) * kFramesPerSecond;
  gotoAndPlay(1);
}

void EffectStarMC::play_loop() {
  // Frames count only at the resting label: a rest drawn as 3 seconds is 3 * 24 = 72 frames.
  if (currentLabel() != "ANIM_END" || ++animCnt < animInterval) return;
  gotoAndPlay("ANIM_START");
  animCnt = 0;
  const int across = MyUtil::xGetRandom(-kStrayAcross, kStrayAcross);
  randPos(across, MyUtil::xGetRandom(-kStrayUp, kStrayDown));
}

// Offsets start from home, so strays do not add up.
void EffectStarMC::randPos(int x, int y) { setPosition(home_.x + x, home_.y + y); }

}  // namespace tovra
