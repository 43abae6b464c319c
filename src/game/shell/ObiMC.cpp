/*
 * Builds the clip from its layout and disables it at once.
 */
#include "game/shell/ObiMC.h"

#include "game/toolkit/Tutility.h"

namespace tovra {

ObiMC::ObiMC(const rt::Layout& layout) : Clip(layout) { Tutility::toEnabled(*this, false); }
RT_CLIP_CLASS(ObiMC);

}  // namespace tovra
