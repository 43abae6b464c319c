// The synthesiser of the effects.
#pragma once

#include "sound/Master.h"
#include "sound/Recipe.h"

namespace tovra::sound {

/// The finished sound, in mono. Its chance is seeded, so a recipe always gives the same samples.
Wave synthesise(const Recipe& recipe);

}  // namespace tovra::sound
