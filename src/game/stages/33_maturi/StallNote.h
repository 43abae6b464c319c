// A word that a stall's close-up leaves for the scene to show at its foot: the number of the scene's note.
#pragma once

namespace tovra {

enum StallNote { kKeyOnTheBottom = 8, kTheRifle = 9, kTheCorks = 10 };

/// The note asked for since the scene last looked, or 0.
inline int stallNote = 0;

}  // namespace tovra
