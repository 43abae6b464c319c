// What the views and the scene of stage 14 share: the game machine, the drawers and the lock's rollers.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>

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

/// The digits that the box's reels show; the rollers' second 0 is a 0.
inline std::array<int, 4> cabinetDigits() {
  std::array<int, 4> digits{};
  std::ranges::transform(cabinet.reels, digits.begin(), [](int value) { return value % 10; });
  return digits;
}

/// Where the maze stands, for its pictures away from its own view: the fish eaten, and the cell that the cat
/// rests on or is sliding to. The scene puts it back when the stage is entered.
struct Maze {
  static constexpr int kFish = 27;
  struct Cell {
    int row, column;
  };
  static constexpr Cell kCatStart = {6, 1};
  static constexpr double kCellWidth = 53, kCellHeight = 41;  ///< in the maze's own units

  std::bitset<kFish> eaten;
  Cell cat = kCatStart;
};
inline Maze maze;

}  // namespace tovra
