// The player's side of moving a save to another device. It has no menu entry: the scene controller shows it
// while a sent save waits to be picked up, or a received one waits for the restart.
#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"

namespace tovra {

/// Made at the first `show`, from the layout `DataIkouMC`; it lives as long as the save store.
class DataIkouPop : public rt::Clip {
 public:
  /// Puts the pop-up on top of the game, on the panel that the save's state calls for.
  static void show();
  /// Does nothing unless it is shown.
  static void close();

  explicit DataIkouPop(const rt::Layout& layout);
};

}  // namespace tovra
