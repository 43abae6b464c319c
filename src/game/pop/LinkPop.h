// The base of the three small dialogs that lead out of the game: share, LINE and review. They open with an
// animation that has no `openEnd`, stay open whatever is tapped, and vanish at once on their close button.
#pragma once

#include "game/pop/BasePop.h"

namespace tovra {

class LinkPop : public BasePop {
 public:
  using BasePop::BasePop;

  void play_loop() override;
  void closeCommon() override { closeAtOnce(); }
  void popClose();

 protected:
  /// One of the dialog's own buttons was tapped.
  virtual void act(int button) = 0;
};

}  // namespace tovra
