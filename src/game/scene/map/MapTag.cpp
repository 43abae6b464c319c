/*
 * Empties the drawn holder before adding the bitmap picked by place number: place 3 gets
 * `BMP_MAPNAME_3`.
 */
#include "game/scene/map/MapTag.h"

#include <utility>

#include "game/shell/Shortcuts.h"

namespace tovra {

RT_CLIP_CLASS(MapTag);

void MapTag::startInit(int mapNo) {
  if (std::exchange(named_, true)) return;
  rt::Clip& holder = clip("mc_mapTag");
  emptyClip(holder);
  addCentredBmp(holder, "BMP_MAPNAME_" + std::to_string(mapNo));
}

}  // namespace tovra
