/*
 * Hands itself to `EffectShineMC::scatterAll` with this class's own count and scale limits.
 */
#include "game/puzzle/ShineHintManager.h"

#include "game/puzzle/EffectShineMC.h"

namespace tovra {

RT_CLIP_CLASS(ShineHintManager);

void ShineHintManager::animStart() {
  EffectShineMC::scatterAll(*this, SHINE_MAX, RAND_SCALE_MIN, RAND_SCALE_MAX);
}

}  // namespace tovra
