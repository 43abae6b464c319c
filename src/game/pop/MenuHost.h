// The menu as the map and the history keep it: with its share and LINE dialogs, and an answer to each of its
// reports.
#pragma once

#include <memory>

#include "game/pop/BasePop.h"

namespace tovra {

/// Acts on the menu's reports that mean the same in every host: the ways out of the scene, and the links out
/// of the app. False if the scene is being left.
bool followMenuLinks(BasePop& menu);

/// Makes the pop-up of that class in place of the holder's content. If there is no such class it gives null,
/// and the player is sent to the title.
std::shared_ptr<BasePop> createPopIn(rt::Clip& holder, std::string_view className);

/// A frame of a pop-up that has no close animation, and so is hidden by its host.
void stepHostedPop(BasePop& pop);

class MenuHost {
 public:
  /// Fills the host's "mc_popArea", "mc_popArea_line" and "mc_popArea_share". False if a pop-up is missing.
  bool create(rt::Clip& host);
  void open();
  void play_loop();
  void remove();

 private:
  std::shared_ptr<BasePop> menuPop, linePop, sharePop;
};

}  // namespace tovra
