/*
 * Dresses a pin for the stage that `setPin` gives it, and starts the parts of a clear on request,
 * while MapBoard asks frame by frame whether a part has ended. The stamp comes before the flight.
 * The flight leaves the body hidden, and `setPin` does not bring it back: a pin that is to be used
 * again needs `setKaiho` as well.
 */
#include "game/scene/map/SelectPin.h"

#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/Tutility.h"

namespace tovra {

RT_CLIP_CLASS(SelectPin);

SelectPin::SelectPin(const rt::Layout& layout) : Clip(layout) {
  // The parts take no input of their own, since MapBoard makes the pin as a whole the button.
  for (rt::Clip* part : {&normalLook, &keyLook, &subLook, &samune, &clearMark})
    Tutility::toEnabled(*part, false);
  for (rt::Clip* part : {&body, &kiraBar, &innerPin, &clearMark}) part->gotoAndStop(1);
  kiraBar.hide();
  lastMark.hide();
  hide();
}

void SelectPin::setPin(int stageNo) {
  stageNo_ = stageNo;
  seFlg = 0;
  animState = ANIM_DERAY;
  for (rt::Clip* part : {&normalLook, &keyLook, &subLook, &samune, &clearMark}) part->hide();
  lastMark.setVisible(stageNo == Pro::STAGE_LAST);

  Tables& tables = *game().dataTable;
  if (tables.getStageIsKey(stageNo)) {
    showLook(keyLook, "BMP_PIN_KEY");
  } else if (!tables.getStageIsSub(stageNo)) {
    showLook(normalLook, "BMP_PIN_" + tables.getStageTag(stageNo));
  } else if (game().saveDataManager->getStageStat(stageNo) == Tables::STEP_KAIHO_TAIKI) {
    subLook.show();
  } else {
    seFlg = 1;
  }
}

void SelectPin::showLook(rt::Clip& look, const std::string& thumbnail) {
  look.show();
  // A pin can be given several stages in turn, and without this their thumbnails would pile up.
  emptyClip(samune);
  addCentredBmp(samune, thumbnail);
  samune.show();
}

void SelectPin::setClearAnim() {
  if (!isCleared(game().saveDataManager->getStageStat(stageNo_))) return;
  Tutility::showAndPlay(clearMark, "ANIM_START");
}

void SelectPin::setClearMoveAnim() {
  body.gotoAndPlay("ANIM_START");
  kiraBar.gotoAndPlay(1);
  kiraBar.show();
  innerPin.gotoAndPlay(1);
}

bool SelectPin::checkClearMoveAnim() {
  if (body.currentLabel() != "ANIM_END") return false;
  body.gotoAndStop(1);
  body.hide();
  return true;
}

void SelectPin::setKaiho() {
  body.gotoAndStop(1);
  body.show();
  kiraBar.gotoAndStop(1);
  kiraBar.hide();
}

}  // namespace tovra
