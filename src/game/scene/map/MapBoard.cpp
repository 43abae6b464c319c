/*
 * Turns saved progress into pins and plays the returning player's clear and reveal as a state
 * machine. `layOut` gives places a role and raises request flags; `play_loop`, called once a
 * frame, takes the flags down and moves `sceneStat` between idling, a pin's clear, a marker's
 * clear and the reveal. A pin's clear ends by marking the reveals, which raises the flag for the
 * next frame. Steps are read through MapRules and changed through SaveDataManager, so a role is a
 * picture of progress at the time it was set.
 */
#include "game/scene/map/MapBoard.h"

#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/scene/map/MapRules.h"
#include "game/scene/map/MapTag.h"
#include "game/scene/map/SelectPin.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"

namespace tovra {
namespace {

using enum StageStep;
using MapRules::isFragment;
using MapRules::stepOf;

constexpr double kDropDelaySeconds = 0.3;
constexpr double kDropFade = 0.8;

std::vector<int> stagesOnMap() {
  std::vector<int> stages;
  for (int stageNo = 1; stageNo <= Pro::STAGE_MAX; ++stageNo) {
    if (MapRules::placeOf(stageNo)) stages.push_back(stageNo);
  }
  return stages;
}

/// Of the stages whose clear is still to be shown, the first of the lowest place; or 0.
int firstPendingClear() {
  int first = 0;
  for (int stageNo : stagesOnMap()) {
    if (stepOf(stageNo) != STEP_CLEAR_TAIKI) continue;
    // Pending stages are compared by place, not by number: stage 9 at place 2 comes before stage 5
    // at place 4. At equal places the lower number stays, since `<` is strict.
    if (!first || MapRules::placeOf(stageNo) < MapRules::placeOf(first)) first = stageNo;
  }
  return first;
}

/// The choice that a player who has seen an ending comes back to, or 0.
int choiceToReturnTo() {
  if (MapRules::earlyEndingReached(STEP_CLEAR_TAIKI) && !isCleared(stepOf(Pro::STAGE_SWITCH_NO)))
    return Pro::STAGE_SWITCH_NO;
  return isCleared(stepOf(Pro::STAGE_LAST)) ? Pro::STAGE_LAST : 0;
}

void request(int stageNo, StageStep step) { game().saveDataManager->changedStageStat(stageNo, step); }

}  // namespace

void MapBoard::Place::showTag() {
  if (!tag) return;
  tag->gotoAndStop("ANIM_END");
  tag->show();
}

void MapBoard::Place::liftPin() {
  pin.show();
  // y grows downwards, so a place at y 500 puts its pin at 300, transparent until the drop fades
  // it in.
  pin.setY(position.y - MOVE_LENGTH);
  pin.setAlpha(0);
}

MapBoard::MapBoard(rt::Clip& scene, const std::function<void(int place)>& onTap,
                   std::function<void()> onRevealed)
    : onRevealed_(std::move(onRevealed)) {
  Tables& tables = *game().dataTable;
  places_.reserve(Pro::MAP_MAX);
  for (int n = 1; n <= Pro::MAP_MAX; ++n) {
    const std::string number = std::to_string(n);
    const rt::Point position{1.0 * tables.getMapPinX(n), 1.0 * tables.getMapPinY(n)};

    rt::Clip& marker = scene.clip("mc_subPin" + number);
    marker.gotoAndStop(1);
    marker.hide();
    marker.setPosition(position);

    const auto pin = rt::make<SelectPin>("SelectPin");
    pin->setName("mc_pin" + number);
    pin->gotoAndStop("ANIM_START");
    pin->setPosition(position);
    scene.addChildAt(pin, scene.childIndex(marker) + 1);
    makeButton(*pin, [onTap, n] { onTap(n); });

    MapTag* tag = scene.find<MapTag>("mc_mapTag" + number);
    if (tag) {
      tag->hide();
      tag->startInit(n);
      tag->gotoAndStop(1);
    }
    places_.push_back({*pin, marker, tag, position});
  }
}

// Places count from 1 and the vector from 0. A stage off the map gives 0 - 1, which `at` rejects
// with an exception.
MapBoard::Place& MapBoard::placeOf(int stageNo) { return places_.at(MapRules::placeOf(stageNo) - 1); }

// The last role given to a place wins, but the flags add up: a clear overwritten by a later
// stage's idle role still has `isClearEffect` raised, and `decideClear` can then take the pin
// back.
void MapBoard::mark(int stageNo, Role role) {
  Place& place = placeOf(stageNo);
  place.role = role;
  place.pin.setPin(stageNo);
  isTaiki |= role == PIN_STAT_TAIKI;
  isKaihoEffect |= role == PIN_STAT_KAIHO_EFFECT;
  isClearEffect |= role == PIN_STAT_CLEAR_EFFECT;
  if (role == PIN_STAT_TAIKI) place.pin.setInputEnabled(false);  // until its idle loop starts
}

void MapBoard::showStage(int stageNo) {
  if (!MapRules::mayHavePin(stageNo)) return;
  SelectPin& pin = placeOf(stageNo).pin;
  pin.setPin(stageNo);
  pin.show();
}

void MapBoard::layOut() {
  for (int stageNo : stagesOnMap()) {
    // Stages run in ascending order, so those up to the last one are laid out before an ending can
    // cut the loop short. `layOutEnding` has shown the tags by then, which is why `layOutTags` may
    // be skipped.
    if (stageNo > Pro::STAGE_LAST && layOutEnding()) return;
    layOutStage(stageNo);
  }
  layOutTags();
}

// An ending has no pin of its own: the map leads back to the choice before it. True if that settles the map.
bool MapBoard::layOutEnding() {
  const bool late = MapRules::lateEndingReached(STEP_TAIKI);
  if (!late && !MapRules::earlyEndingReached(STEP_TAIKI)) return false;
  for (Place& place : places_) place.showTag();

  const bool atDoor = late || stepOf(Pro::STAGE_LAST) >= STEP_TAIKI;
  // An early ending whose choice has been cleared, with the last stage not yet at STEP_TAIKI, lets
  // the ordinary layout go on.
  if (!atDoor && isCleared(stepOf(Pro::STAGE_SWITCH_NO))) return false;
  const int choice = atDoor ? Pro::STAGE_LAST : Pro::STAGE_SWITCH_NO;
  if (MapRules::mayHavePin(choice)) mark(choice, PIN_STAT_TAIKI);
  return true;
}

// Of the stages of one place, the last that wants the pin gets it.
void MapBoard::layOutStage(int stageNo) {
  Place& place = placeOf(stageNo);
  const StageStep step = stepOf(stageNo);
  const bool keepsPin = step == STEP_CLEAR && (stageNo == Pro::STAGE_LAST || isFragment(stageNo));
  if (step == STEP_CLEAR_TAIKI) {
    mark(stageNo, PIN_STAT_CLEAR_EFFECT);
  } else if (!MapRules::mayHavePin(stageNo)) {
    return;
  } else if (step == STEP_KAIHO_TAIKI) {
    // A pending clear keeps the pin; `markReveals` gives it to the new stage once the clear has
    // played.
    if (place.role != PIN_STAT_CLEAR_EFFECT) mark(stageNo, PIN_STAT_KAIHO_EFFECT);
  } else if (MapRules::isPlayable(stageNo) || keepsPin) {
    mark(stageNo, PIN_STAT_TAIKI);
  }

  if (!isFragment(stageNo) || step < STEP_TAIKI) return;
  place.marker.show();
  // A stage at STEP_CLEAR_TAIKI leaves the marker at its first frame, from which
  // `startMarkerClear` plays it.
  if (step == STEP_CLEAR) place.marker.gotoAndStop("ANIM_END");
}

void MapBoard::layOutTags() {
  const int selected = game().saveDataManager->stageSelectNo();
  for (int stageNo : stagesOnMap()) {
    Place& place = placeOf(stageNo);
    const StageStep step = stepOf(stageNo);
    // The tag of a place newly opened beyond the selected stage stays hidden and flagged, so that
    // `startReveal` can play it in.
    if (stageNo > selected && step == STEP_KAIHO_TAIKI && place.tag && !place.tag->visible()) {
      place.tag->animTaikiFlg = 1;
    } else if (stageNo <= selected || step != STEP_MIKAIHO) {
      place.showTag();
    }
  }
}

bool MapBoard::play_loop() {
  switch (sceneStat) {
    case SCENE_STAT_TAIKI:
      stepIdle();
      break;
    case SCENE_STAT_SUB_CLEAR:
      watchMarker();
      break;
    case SCENE_STAT_CLEAR:
      watchClear();
      return false;
    case SCENE_STAT_KAIHO:
      watchReveal();
      return false;
  }
  if (std::exchange(isTaiki, false)) {
    for (Place& place : places_) {
      if (place.role == PIN_STAT_TAIKI) place.pin.show();
    }
  }
  // Flags are taken down as they are served. The clear goes first and returns, so a reveal
  // requested along with it waits for a later frame.
  if (std::exchange(isClearEffect, false)) {
    decideClear();
    return false;
  }
  if (std::exchange(isKaihoEffect, false)) {
    startReveal();
    return false;
  }
  return true;
}

void MapBoard::stepIdle() {
  for (Place& place : places_) {
    SelectPin& pin = place.pin;
    if (!pin.visible()) continue;
    // A waiting pin turns to ANIM_START on its 24th counted frame and begins to play, and to take
    // taps, on the next idle frame. After that it loops by going back to ANIM_START at the label
    // ANIM_END.
    if (pin.animState == SelectPin::ANIM_START) {
      pin.gotoAndPlay("ANIM_START");
      pin.animState = SelectPin::ANIM_NOW;
      pin.subPinChange();
      pin.setInputEnabled(true);
      place.marker.show();
    } else if (pin.animState == SelectPin::ANIM_DERAY ? pin.isDerayEnd() : pin.currentLabel() == "ANIM_END") {
      pin.animState = SelectPin::ANIM_START;
    }
  }
}

void MapBoard::decideClear() {
  sceneStat = SCENE_STAT_TAIKI;
  if (const int choice = choiceToReturnTo()) {
    showStage(choice);
    for (int stageNo : stagesOnMap()) {
      if (isFragment(stageNo) && stepOf(stageNo) == STEP_CLEAR_TAIKI) startMarkerClear(stageNo);
    }
    return;
  }

  const int stageNo = firstPendingClear();
  if (!stageNo || !MapRules::mayHavePin(stageNo)) return;
  if (isFragment(stageNo)) {
    startMarkerClear(stageNo);
  } else if (stageNo >= Pro::STAGE_LAST) {
    game().saveDataManager->setStageSelectNo(Pro::STAGE_LAST);
    showStage(Pro::STAGE_LAST);
  } else {
    clearStageNo = stageNo;
    // A later stage of the place may have taken the pin, and that one's stamp would never come.
    if (placeOf(stageNo).pin.getStageNo() != stageNo) mark(stageNo, PIN_STAT_CLEAR_EFFECT);
    // `mark` may just have raised the flag again; left up, it would bring the board back here
    // after the show.
    isClearEffect = false;
    placeOf(stageNo).pin.setClearAnim();
    placeOf(stageNo).pin.show();
    sceneStat = SCENE_STAT_CLEAR;
  }
}

void MapBoard::startMarkerClear(int stageNo) {
  placeOf(stageNo).marker.gotoAndPlay(1);
  subPinSetNo = stageNo;
  sceneStat = SCENE_STAT_SUB_CLEAR;
}

void MapBoard::watchMarker() {
  const Place& place = placeOf(subPinSetNo);
  if (place.marker.currentLabel() != "ANIM_END") return;
  request(subPinSetNo, STEP_CLEAR);
  // A main stage that waits here keeps the pin, since it is what a tap would enter.
  if (!MapRules::isPlayable(place.pin.getStageNo())) showStage(subPinSetNo);
  subPinSetNo = 0;
  sceneStat = SCENE_STAT_TAIKI;
}

void MapBoard::watchClear() {
  SelectPin& pin = placeOf(clearStageNo).pin;
  if (!pin.checkClearAnim()) return;
  // The first pass after the stamp starts the flight, and later ones wait for its end. The flag is
  // not raised again, so a board flies off one pin.
  if (std::exchange(pinFadeFlg, false)) return pin.setClearMoveAnim();
  if (!pin.checkClearMoveAnim()) return;

  // Other places that wait with a clear are settled too, without a stamp of their own.
  for (Place& place : places_) {
    if (place.role != PIN_STAT_CLEAR_EFFECT || stepOf(place.pin.getStageNo()) != STEP_CLEAR_TAIKI) continue;
    place.pin.hide();
    request(place.pin.getStageNo(), STEP_CLEAR);
  }
  markReveals();
  sceneStat = SCENE_STAT_TAIKI;
}

// New stages drop in, and so does the fragment stage of every place that has nothing else to offer.
void MapBoard::markReveals() {
  for (int stageNo : stagesOnMap()) {
    Place& place = placeOf(stageNo);
    const StageStep step = stepOf(stageNo);
    // A fragment stage already revealed comes back when the pin's present stage is not playable,
    // for instance a main stage just cleared.
    const bool returns =
        step > STEP_KAIHO_TAIKI && isFragment(stageNo) && !MapRules::isPlayable(place.pin.getStageNo());
    if ((step != STEP_KAIHO_TAIKI && !returns) || !MapRules::mayHavePin(stageNo)) continue;
    mark(stageNo, PIN_STAT_KAIHO_EFFECT);
    place.pin.setKaiho();
    place.liftPin();
  }
}

void MapBoard::startReveal() {
  sceneStat = SCENE_STAT_KAIHO;
  for (Place& place : places_) {
    if (place.role == PIN_STAT_KAIHO_EFFECT) {
      place.liftPin();
      place.drop.setDelaySeconds(kDropDelaySeconds);
      place.drop.setAlphaEasing(place.pin, 1, kDropFade);
      place.drop.setMoveGravity(place.pin, place.position.x, place.position.y);
    }
    if (place.tag && std::exchange(place.tag->animTaikiFlg, 0)) {
      place.tag->gotoAndPlay("ANIM_START");
      place.tag->show();
    }
  }
}

void MapBoard::watchReveal() {
  bool moving = false;
  for (Place& place : places_) {
    place.drop.play_loop();
    moving |= place.drop.isMove();
  }
  if (moving) return;

  for (Place& place : places_) {
    if (place.role != PIN_STAT_KAIHO_EFFECT) continue;
    request(place.pin.getStageNo(), STEP_TAIKI);
    place.pin.setY(place.position.y);
    if (!place.pin.seFlg) playSE("SE_ITEM_GET");
  }
  onRevealed_();
  sceneStat = SCENE_STAT_TAIKI;
}

bool MapBoard::atRest() const {
  // The state alone is not enough: between a clear and its reveal it is SCENE_STAT_TAIKI for a
  // moment, with `isKaihoEffect` still up.
  return sceneStat == SCENE_STAT_TAIKI && !isTaiki && !isClearEffect && !isKaihoEffect;
}

int MapBoard::stageAt(int place) const {
  const Place& at = places_.at(place - 1);
  // A pin in mid-drop gives 0. The stage comes from MapRules rather than from the pin, which may
  // show a different one.
  if (!at.pin.visible() || !at.pin.getStageNo() || at.drop.isMove()) return 0;
  return MapRules::stageOfferedAt(place);
}

}  // namespace tovra
