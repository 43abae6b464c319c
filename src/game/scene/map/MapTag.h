// The name of a place on the map. It stays away until the player has a memory there.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class MapTag : public rt::Clip {
 public:
  using Clip::Clip;

  /// Takes the name of that place; only the first call counts.
  void startInit(int mapNo);

  int animTaikiFlg = 0;  ///< it is to appear with the next reveal

 private:
  bool named_ = false;
};

}  // namespace tovra
