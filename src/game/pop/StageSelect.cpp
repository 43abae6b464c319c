/*
 * Fills a history cell for a stage number: the tutorial stage plays an opening clip, a stage at
 * STEP_MIKAIHO leaves the holder empty, and the others get a thumbnail. `prefetch` asks for the
 * same bitmap name as `Init` as long as the stage's clear state has not changed in between.
 */
#include "game/pop/StageSelect.h"

#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/MyUtil.h"
#include "game/toolkit/Tutility.h"
#include "runtime/App.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

std::string thumbnailOf(int stageNo) {
  const bool cleared = isCleared(game().saveDataManager->getStageStat(stageNo));
  return (cleared ? "BMP_STAGE_THUM_CLEAR_" : "BMP_STAGE_THUM_") + game().dataTable->getStageTag(stageNo);
}

}  // namespace

RT_CLIP_CLASS(StageSelect);

StageSelect::StageSelect(const rt::Layout& layout) : Clip(layout) {
  Tutility::toEnabled(clip("mc_dummy"), false);
  opening.gotoAndStop(1);
  for (rt::Clip* part : {&selection, &clearLabel, &opening}) part->hide();
}

void StageSelect::Init(int stageNo) {
  setVisible(stageNo <= Pro::STAGE_MAX);
  // Leaves before the save data and the tables are asked about a stage past the last.
  if (!visible()) return;
  const StageStep step = game().saveDataManager->getStageStat(stageNo);
  field("txt_no").setText(MyUtil::formatZero(stageNo, 2));
  clearLabel.setVisible(isCleared(step));

  // Has to come before the early returns, or a reused cell would keep the previous stage's
  // picture.
  emptyClip(holder);
  const bool first = stageNo == Tables::TUTORIAL_STAGE_NO;
  opening.setVisible(first);
  if (first) return opening.gotoAndPlay(1);
  opening.gotoAndStop(1);
  if (step == Tables::STEP_MIKAIHO) return;
  addCentredBmp(holder, thumbnailOf(stageNo));
}

void StageSelect::prefetch(int stageNo) {
  // Numbers off either end, such as 0 or `STAGE_MAX` + 1, load nothing.
  if (stageNo >= 1 && stageNo <= Pro::STAGE_MAX) rt::app().library().prefetch(thumbnailOf(stageNo));
}

}  // namespace tovra
