// What the player's progress means on the map, apart from anything that is drawn.
#pragma once

#include "game/data/StageStep.h"

namespace tovra::MapRules {

StageStep stepOf(int stageNo);
/// 0 for a stage that is not on the map.
int placeOf(int stageNo);
bool isFragment(int stageNo);
/// Available or begun, and not yet cleared.
bool isPlayable(int stageNo);

/// The cat ending or the bad one, which branch off stage 47, has come that far.
bool earlyEndingReached(StageStep step);
/// The normal ending or the true one, which follow stage 49, has come that far.
bool lateEndingReached(StageStep step);
/// The early endings are filed under the last door's place, but that place has no pin while the door's own
/// stage is locked.
bool mayHavePin(int stageNo);

/// The stage that a tap on the place's pin enters, or 0: its first playable main stage, else its fragment
/// stage. The door always leads to stage 49, and after an early ending the roof leads back to the choice.
int stageOfferedAt(int place);

}  // namespace tovra::MapRules
