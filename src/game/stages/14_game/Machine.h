// What the views of stage 14 share about the game machine.
#pragma once

namespace tovra {

/// The view of the maze. Its win marks it in `Pro::openedHako`, so that the machine's other pictures show the
/// score.
inline constexpr int kMachineView = 4;

}  // namespace tovra
