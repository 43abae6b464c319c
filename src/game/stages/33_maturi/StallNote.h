// The scene's notes for what the stalls' close-ups show.
#pragma once

namespace tovra {

enum StallNote {
  kKeyOnTheBottom = 8,
  kTheRifle = 9,
  kTheCorks = 10,
  kCorksSpent = 13,
  kPrizesWon = 14,
  kTankDone = 15,
  kBoxNotDown = 18
};

}  // namespace tovra
