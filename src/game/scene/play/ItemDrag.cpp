/*
 * Follows the finger while an item is dragged from its slot, and decides what a drop does.
 * `follow` hands each touch to the slots and then tells the enlarged view where the dragged copy
 * is. A release ends the hold, and `drop` tries the possible targets in a fixed order until one
 * takes the item. `letGo` ends a hold without any drop, for when a talk begins.
 */
#include "game/scene/play/ItemDrag.h"

#include <utility>

#include "game/pop/ItemPop.h"
#include "game/pop/KakudaiPop.h"
#include "game/pop/NotePop.h"
#include "game/pop/TutorialPop.h"
#include "game/puzzle/STAGE_BASE.h"
#include "game/scene/play/ItemWakuManager.h"
#include "game/scene/play/PlayPops.h"
#include "game/scene/play/PlayScreen.h"
#include "game/shell/Main.h"

namespace tovra {

void ItemDrag::follow(const std::vector<Touch>& touches) {
  if (screen_.slots.noTouchFlg) return;
  for (const auto& [phase, finger] : touches) {
    if (phase == Phase::MOUSE_DOWN) press(finger);
    if (phase == Phase::MOUSE_MOVE) move(finger);
    if (phase == Phase::MOUSE_UP) release(finger);
  }
}

void ItemDrag::press(rt::Point finger) {
  finger_ = finger;
  screen_.slots.itemHold(finger);
  const rt::Point at = screen_.slots.getMovingObject().position();
  pops_.kakudaiPop.isDownItem(screen_.slots.getActiveItemNo(), at.x, at.y);
}

void ItemDrag::move(rt::Point finger) {
  finger_ = finger;
  screen_.slots.itemMove(finger);
  const rt::Point at = screen_.slots.getMovingObject().position();
  pops_.kakudaiPop.isMoveItem(screen_.slots.getActiveItemNo(), at.x, at.y);
}

void ItemDrag::release(rt::Point finger) {
  // Moves are polled once a frame, so a quick hand has gone further than the last one.
  if (finger != finger_) move(finger);
  ItemWakuManager& slots = screen_.slots;
  const rt::Point at = slots.getMovingObject().position();
  pops_.kakudaiPop.isUpItem(slots.getActiveItemNo(), at.x, at.y);
  // The item number is read before the next line resets it, and `drop` needs the slot to be active
  // still. A release with nothing held skips the drop.
  if (slots.itemHoldOff()) drop(slots.getActiveItemNo());
  slots.ressetActiveListNum();
}

void ItemDrag::letGo() {
  screen_.slots.itemHoldOff();
  screen_.slots.ressetActiveListNum();
}

void ItemDrag::drop(int itemNo) {
  if (screen_.slots.isHitKakudaiWaku()) return pops_.openItem(itemNo);
  // Items are put together on an item card, not on each other's slots.
  if (screen_.slots.isOverOtherItem()) return screen_.stage->slotDrop();
  // An open note swallows the drop: the item is neither used nor refused.
  if (pops_.notePop.isDisp()) return;
  if (!pops_.anyOpen()) return dropOnStage(itemNo);
  // The enlarged view goes before the item card, as both can be open. If it does not want the
  // item, the card is tried.
  if (dropOnKakudai(itemNo)) return;
  if (pops_.itemPop.isDisp()) return dropOnItem(itemNo);
  if (pops_.kakudaiPop.isDisp() && !pops_.kakudaiPop.holds(screen_.slots.getMovingObject()))
    screen_.stage->outsideDrop();
}

void ItemDrag::dropOnStage(int itemNo) {
  STAGE_BASE& stage = *screen_.stage;
  if (!stage.isHitTestItemObject(itemNo, screen_.slots.getMovingObject()))
    return stage.refuseDrop(itemNo, screen_.slots.getMovingObject());
  useHeldItem();
  if (!std::exchange(stage.notifyParentItemUseClear, 0)) return;
  // `stepPuzzle` handles the drag last, so this report is taken in its next run, which starts the
  // clear talk.
  stage.notifyParentClearFlg = 1;
  onStageCleared_();
}

bool ItemDrag::dropOnKakudai(int itemNo) {
  KakudaiPop& pop = pops_.kakudaiPop;
  if (!pop.isDisp() || !pop.isHitTestItem(itemNo, screen_.slots.getMovingObject())) return false;
  // The item is used up in either case; this block only adds what a solved puzzle needs.
  if (std::exchange(pop.notifyParentItemUseClear, 0) > 0) {
    // The clear talk follows when the view reports that its box has opened.
    pop.clearPopOpen();
    pops_.list(pop);
    if (screen_.tutorialApplies()) screen_.tutorial.hide();
    screen_.showPuzzleControls(false);
  }
  useHeldItem();
  return true;
}

void ItemDrag::dropOnItem(int itemNo) {
  ItemPop& pop = pops_.itemPop;
  ItemMC& copy = screen_.slots.getMovingObject();
  // A hit on the card is not enough: `isItemHitArea` must be false and `isHitTestItem` true for
  // the two items to combine.
  if (!pop.isDisp() || pop.isItemHitArea(itemNo, copy) || !pop.isHitTestItem(itemNo, copy)) return;
  // Read after the hit test, and entry 0 is not used. With {0, 3, 5, 8}, items 3 and 5 go to
  // `itemUseCheck` and item 8 is gained.
  const auto recipe = game().pro->mergeItemVec;
  screen_.slots.itemUseCheck(recipe[1], recipe[2]);
  pops_.gainAndShowItem(recipe[3]);
}

void ItemDrag::useHeldItem() {
  if (screen_.tutorialApplies()) screen_.tutorial.notifySwipeCloseFlg = 1;
  screen_.slots.useItem();
}

}  // namespace tovra
