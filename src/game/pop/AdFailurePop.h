// The one notice for a rewarded video that was not ready, was cancelled or failed.
#pragma once

#include "game/pop/BasePop.h"

namespace tovra {

class AdFailurePop : public BasePop {
 public:
  explicit AdFailurePop(const rt::Layout& layout);

  void popOpenFailure();
  void play_loop() override;
};

}  // namespace tovra
