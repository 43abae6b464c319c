// What the scene and the machine's views of stage 36 share: where the cloth was last let go, and whether the
// pot behind the buttons is open.
#pragma once

namespace tovra {

/// The cloth let go on the sleeping machine brings it close, and then its roof; let go on the roof, it brings
/// the roof close, where she says how it is rubbed. Each view passes it on once it has acted.
enum class ClothHeading { Nowhere, ToTheMachine, ToTheRoof };
inline ClothHeading clothHeading = ClothHeading::Nowhere;

/// The room's mark for the pot, set once the sparrows' order opens it: the machine is drawn open wherever it
/// is seen.
inline constexpr int kPotBit = 2;

}  // namespace tovra
