/*
 * Reads saved steps and the stage table and keeps no state, so an answer can change between two
 * calls. Steps are compared with `>=`, which makes the order of StageStep's values part of the
 * rules.
 */
#include "game/scene/map/MapRules.h"

#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/shell/Main.h"

namespace tovra::MapRules {

using enum StageStep;

StageStep stepOf(int stageNo) { return game().saveDataManager->getStageStat(stageNo); }

int placeOf(int stageNo) {
  const int place = game().dataTable->getStageMapNo(stageNo);
  return place >= 1 && place <= Pro::MAP_MAX ? place : 0;
}

bool isFragment(int stageNo) { return game().dataTable->getStageIsSub(stageNo); }

bool isPlayable(int stageNo) { return stepOf(stageNo) == STEP_TAIKI || stepOf(stageNo) == STEP_PLAYING; }

bool earlyEndingReached(StageStep step) {
  return stepOf(Pro::STAGE_ED_NEKO) >= step || stepOf(Pro::STAGE_ED_BAD) >= step;
}

bool lateEndingReached(StageStep step) {
  return stepOf(Pro::STAGE_ED_NORMAL) >= step || stepOf(Pro::STAGE_ED_TRUE) >= step;
}

bool mayHavePin(int stageNo) {
  // Only while the last stage is at STEP_MIKAIHO does this refuse, and then for the stages of its
  // place, itself included.
  return placeOf(stageNo) != placeOf(Pro::STAGE_LAST) || stepOf(Pro::STAGE_LAST) != STEP_MIKAIHO;
}

int stageOfferedAt(int place) {
  const bool doorLocked = stepOf(Pro::STAGE_LAST) == STEP_MIKAIHO;
  if (place == placeOf(Pro::STAGE_LAST)) return doorLocked ? 0 : Pro::STAGE_LAST;
  if (place == placeOf(Pro::STAGE_SWITCH_NO) && doorLocked && earlyEndingReached(STEP_CLEAR_TAIKI))
    return Pro::STAGE_SWITCH_NO;

  int fragment = 0;
  for (int stageNo = 1; stageNo <= Pro::STAGE_MAX; ++stageNo) {
    if (placeOf(stageNo) != place || stepOf(stageNo) == STEP_MIKAIHO) continue;
    if (isFragment(stageNo)) {
      // Remembered but not returned yet, as a playable main stage with a higher number still takes
      // precedence.
      fragment = stageNo;
    } else if (isPlayable(stageNo)) {
      return stageNo;
    }
  }
  return fragment;
}

}  // namespace tovra::MapRules
