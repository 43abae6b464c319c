// What the scene and the machine's views of stage 36 share: where the cloth was last let go.
#pragma once

namespace tovra {

/// The cloth let go on the sleeping machine brings it close, and then its roof; let go on the roof, it brings
/// the roof close, where she says how it is rubbed. Each view passes it on once it has acted.
enum class ClothHeading { Nowhere, ToTheMachine, ToTheRoof };
inline ClothHeading clothHeading = ClothHeading::Nowhere;

}  // namespace tovra
