// Offers a stage's after-story in exchange for a video. Only the game scene closes it.
#pragma once

#include "game/pop/BasePop.h"

namespace tovra {

class AfterVideoPop : public BasePop {
 public:
  AfterVideoPop(const rt::Layout& layout, int stageNo);

  void popOpen() override;
  void play_loop() override;
  /// Either choice switches both buttons off.
  void changeButtonEnabled(bool enable);

  int notifyParentAfterView = 0;
  int notifyParentNotInterested = 0;

 private:
  static constexpr int BUTTON_INTERESTED = 1;
  static constexpr int BUTTON_NO_INTERESTED = 2;

  rt::Clip& interestedButton = clip("mc_dialog").clip("button_interested");
  rt::Clip& noInterestedButton = clip("mc_dialog").clip("button_noInterested");
};

}  // namespace tovra
