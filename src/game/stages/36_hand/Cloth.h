// What the scene and the machine's views of stage 36 share: where the cloth was last let go, whether the pot
// behind the buttons is open, and the numbers of the scene's notes that either raises.
#pragma once

#include "game/data/Pro.h"
#include "game/puzzle/Content.h"

namespace tovra {

/// The cloth let go on the sleeping machine brings it close, and then its roof; let go on the roof, it brings
/// the roof close, where she says how it is rubbed. Each view passes it on once it has acted.
enum class ClothHeading { Nowhere, ToTheMachine, ToTheRoof };
inline ClothHeading clothHeading = ClothHeading::Nowhere;

/// The room's mark for the pot, set once the sparrows' order opens it: the machine is drawn open wherever it
/// is seen.
inline constexpr int kPotBit = 2;

/// The scene's notes, by number. kHer's is the hit area on her beside the boy.
namespace hand_note {
enum : int {
  kHer = 1,
  kWarmAgain = 2,
  kShowHim = 3,
  kNumbersOnly = 4,
  kHoldOn = 5,
  kCan = 6,
  kSunflowers = 7,
  kFlowerbed = 8,
  kNoPower = 9,
  kPotEmptied = 10,
  kSparrow = 11,
  kHearts = 12,
  kTree = 13,
  kFountain = 14,
  kClothDone = 15,
  kPotHolding = 16  ///< the pot open, the fortune still in it
};

/// The fortune let go anywhere but on the boy: it is for him, or once read, its numbers are.
inline int fortuneMisplaced() { return pro().HAND_URANAI_FLG ? kNumbersOnly : kShowHim; }
}  // namespace hand_note

}  // namespace tovra
