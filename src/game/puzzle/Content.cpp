/*
 * Turns taps and drops into numbers that a view or pop-up picks up later, and hands out queued
 * items in the order they were added.
 */
#include "game/puzzle/Content.h"

#include "game/data/Pro.h"
#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"

namespace tovra {

Pro& pro() { return *game().pro; }

bool isRevisit() {
  const int stageNo = game().saveDataManager->stageSelectNo();
  return game().dataTable->getStageIsSub(stageNo) &&
         isCleared(game().saveDataManager->getStageStat(stageNo)) && !pro().isHistoryBack;
}

void raiseNotesOnTap(const OptionalClips& areas, int& note) {
  // The handler keeps a reference to `note`, so that field must outlive the areas' taps.
  areas.each([&note](int no, rt::Clip& area) { onTap(area, [&note, no] { note = no; }); });
}

void onKeyedTap(rt::Clip& area, int key, TapHandler handler) {
  area.setChildInputEnabled(false);
  onTap(area, std::move(handler));
  game().myClickManager->setKey(area, key);
}

bool droppedOn(const rt::DisplayObject* area, const rt::DisplayObject& dragged) {
  // The centre of the dragged clip decides: with x 100 and width 40, the point tested is at 120.
  return area && area->hitTestPoint({dragged.x() + dragged.width() / 2, dragged.y() + dragged.height() / 2});
}

bool droppedOnOrUnder(const rt::DisplayObject* area, const rt::DisplayObject& dragged) {
  const double x = dragged.x() + dragged.width() / 2, y = dragged.y() + dragged.height() / 2;
  // An item centred at y 200 also counts if the area lies at y 250, where the finger is.
  return area && (area->hitTestPoint({x, y}) || area->hitTestPoint({x, y + kDragLift}));
}

int ItemQueue::getNextItemList() {
  if (nextItemList.empty()) return 0;
  const int itemNo = nextItemList.front();
  nextItemList.pop_front();
  return itemNo;
}

void ItemQueue::queueItem(int itemNo) {
  nextItemList.push_back(itemNo);
  // The flag announces the whole queue, not one item: relayQueuedItems() clears it once and then
  // drains every entry.
  notifyParentNextItemGetFlg = 1;
}

}  // namespace tovra
