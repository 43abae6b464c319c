// How a piece or an item view exchanges its placeholder, or its last picture, for one from the library.
#pragma once

#include "game/shell/Shortcuts.h"

namespace tovra {

/// Leaves the holder with that picture alone, centred on its origin.
inline rt::Bitmap& showPicture(rt::Container& holder, std::string_view name) {
  emptyClip(holder);
  return addCentredBmp(holder, name);
}

}  // namespace tovra
