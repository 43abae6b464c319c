/*
 * Leaves tapped notes and accepted drops in report fields for the pop-up, and switches an item
 * between its open and shut looks.
 */
#include "game/puzzle/ITEM_BASE.h"

namespace tovra {

RT_CLIP_CLASS(ITEM_BASE);

ITEM_BASE::ITEM_BASE(const rt::Layout& layout) : Clip(layout) {
  raiseNotesOnTap(noteAreas, notifyParentAsideFlg);
}

void ITEM_BASE::checkAllSetMC() {
  showOpen(false);
  itemSwipeHitAreas.setAllVisible(false);
}

void ITEM_BASE::remove() { dispose(*this); }

bool ITEM_BASE::isHitTestItem(int itemNo, const rt::DisplayObject& obj) {
  // An item without a drop area is refused, and nothing is reported.
  if (!droppedOn(itemSwipeHitAreas[itemNo], obj)) return false;
  notifyParentItemUseFlg = itemNo;
  return true;
}

void ITEM_BASE::showOpen(bool open) {
  tovra::setVisible(openMC, open);
  tovra::setVisible(closeMC, !open);
}

}  // namespace tovra
