// What the views and the scene of stage 14 share: the game machine, the drawers and the lock's rollers.
#pragma once

#include <array>

namespace tovra {

/// The view of the maze. Its win marks it in `Pro::openedHako`, so that the machine's other pictures show the
/// score.
inline constexpr int kMachineView = 4;

/// Where the cabinet's close-up left things, for its pictures elsewhere. The scene puts it back when the
/// stage is entered.
struct Cabinet {
  bool topOut = false, bottomOut = false;  ///< the drawers that are pulled out
  std::array<int, 4> reels{};              ///< what the lock's rollers were turned to; 10 is the second 0
};
inline Cabinet cabinet;

}  // namespace tovra
