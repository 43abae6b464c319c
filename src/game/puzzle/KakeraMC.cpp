/*
 * Prepares the fragment's sparkles once, at construction, handing the class's count and scale
 * limits to the shared scatter routine.
 */
#include "game/puzzle/KakeraMC.h"

#include "game/puzzle/EffectShineMC.h"
#include "game/toolkit/Tutility.h"

namespace tovra {

RT_CLIP_CLASS(KakeraMC);

KakeraMC::KakeraMC(const rt::Layout& layout) : Clip(layout) {
  rt::Clip& sparkles = clip("mc_starEffect");
  Tutility::toEnabled(sparkles, false);
  EffectShineMC::scatterAll(sparkles, SHINE_MAX, RAND_SCALE_MIN, RAND_SCALE_MAX);
}

}  // namespace tovra
