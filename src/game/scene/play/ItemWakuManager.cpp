/*
 * Keeps the stage's items in numbered slots and moves a copy of one after the finger. A press in
 * itemHold picks the slot and fills the copy, itemMove carries it, and itemHoldOff puts the
 * picture back; the slot's number stays in activeListNum_, so that the drop can still be judged
 * and useItem can still empty the slot. An item number of 0 means empty throughout, and the
 * methods that use items up end with closeGap. start must run first, since it sets the stage tag
 * from which the picture names are built.
 */
#include "game/scene/play/ItemWakuManager.h"

#include <algorithm>

#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "runtime/display/Bitmap.h"

namespace tovra {

RT_CLIP_CLASS(ItemMC);
RT_CLIP_CLASS(ItemWaku);
RT_CLIP_CLASS(ItemWakuManager);

ItemMC::ItemMC(const rt::Layout& layout) : Clip(layout), bitmap_(addChild(std::make_shared<rt::Bitmap>())) {}

void ItemMC::changeItemBmp(const std::string& stageTag, int no) {
  if (no == 0) return closeItem();
  show();
  // The number is kept even if no picture is found below, so the slot still counts as taken.
  itemNo_ = no;
  std::string name = "BMP_ITEM_" + stageTag + "_" + std::to_string(no);
  if (no <= Pro::ITEM_TYPE_MAX && pro().itemSecondLook[no] && gameBmp(name + "_2")) name += "_2";
  Picture picture = gameBmp(name);
  if (const int side = picture ? std::max(picture->width(), picture->height()) : 0; side > ITEM_SIZE_BORDER) {
    // Whole percents round down, so the longer side stays within the border: 200 gives 32 percent,
    // or 64.
    const int percent = ITEM_SIZE_BORDER * 100 / side;
    picture = gameBmp(name, percent / 100.0);
  }
  bitmap_.setData(picture);
  bitmap_.centre();
}

void ItemMC::closeItem() {
  hide();
  itemNo_ = 0;
  bitmap_.setData(nullptr);
  bitmap_.setPosition(0, 0);
}

void ItemWakuManager::start() {
  stageTag_ = game().dataTable->getStageTag(game().saveDataManager->stageSelectNo());
  for (int n = 1; n <= Pro::ITEM_WAKU_MAX; ++n) {
    holdToTop(slot(n));
    // The slot has no handler, but it keeps the tap from what lies under it, such as a pop-up's backdrop.
    slot(n).setHitArea(&slot(n).clip("mc_frame"));
    slot(n).setChildInputEnabled(false);
  }
  visibleChangeAll(false);
  copy_.closeItem();
}

void ItemWakuManager::visibleChangeAll(bool visible) {
  for (int n = 1; n <= Pro::ITEM_WAKU_MAX; ++n) slot(n).setVisible(visible);
  copy_.setVisible(visible);
  ground_.setVisible(visible && copy_.itemNo() != 0);
}

ItemWaku& ItemWakuManager::slot(int wakuNo) const {
  return child<ItemWaku>("mc_itemWaku_" + std::to_string(wakuNo));
}

void ItemWakuManager::itemSet(int itemNo) {
  for (int n = 1; n <= Pro::ITEM_WAKU_MAX; ++n) {
    if (!slot(n).isItemHave()) return slot(n).setItem(stageTag_, itemNo);
  }
}

void ItemWakuManager::useItem() {
  if (activeListNum_ == 0) return;
  slot(activeListNum_).useItem();
  closeGap();
}

void ItemWakuManager::useItemNo(int no) {
  const int wakuNo = getWakuNo(no);
  if (wakuNo == 0) return;
  slot(wakuNo).useItem();
  closeGap();
}

void ItemWakuManager::itemUseCheck(int first, int second) {
  const int firstWaku = getWakuNo(first), secondWaku = getWakuNo(second);
  if (firstWaku == 0 || secondWaku == 0) return;
  slot(firstWaku).useItem();
  slot(secondWaku).useItem();
  closeGap();
}

int ItemWakuManager::getWakuNo(int itemNo) const {
  // Searched from the last slot, so of two equal items the one in the higher slot is found.
  for (int n = Pro::ITEM_WAKU_MAX; n >= 1; --n) {
    if (slot(n).isItemHave() && slot(n).itemNo() == itemNo) return n;
  }
  return 0;
}

// Everything behind the first empty slot moves down by one place, and by no more.
void ItemWakuManager::closeGap() {
  int n = 1;
  while (n < Pro::ITEM_WAKU_MAX && slot(n).isItemHave()) ++n;
  // Items 5, 0, 7, 8 become 5, 7, 8, 0. After a combination, 0, 0, 7, 8 becomes 0, 7, 8, 0: one
  // gap stays in front, and itemSet puts the next item there.
  for (; n < Pro::ITEM_WAKU_MAX; ++n) {
    slot(n).setItem(stageTag_, slot(n + 1).itemNo());
    slot(n + 1).useItem();
  }
}

void ItemWakuManager::itemHold(rt::Point finger) {
  // The release of the last hold may have come while the puzzle was not listening.
  itemHoldOff();
  ressetActiveListNum();

  for (int n = 1; n <= Pro::ITEM_WAKU_MAX; ++n) {
    if (!slot(n).visible() || !slot(n).isItemHave() || !slot(n).hitWaku(finger)) continue;
    activeListNum_ = n;
    copy_.changeItemBmp(stageTag_, slot(n).itemNo());
    ground_.show();
    slot(n).catchTempHidden();
    itemMove(finger);
  }
}

void ItemWakuManager::itemMove(rt::Point finger) {
  copy_.setPosition(finger.x, finger.y - kLift);
  ground_.setPosition(copy_.position());
}

bool ItemWakuManager::itemHoldOff() {
  // Must be read before the copy is emptied. It is false too if the held item was used up during
  // the drag and its slot no longer has the same number.
  const bool held = copy_.itemNo() != 0 && copy_.itemNo() == getActiveItemNo();
  if (activeListNum_ != 0) slot(activeListNum_).reDisp();
  copy_.closeItem();
  ground_.hide();
  return held;
}

bool ItemWakuManager::isHitKakudaiWaku() const {
  // closeItem empties the copy but leaves its position, so this still answers after itemHoldOff.
  return activeListNum_ != 0 && slot(activeListNum_).hitKakudaiWaku(copy_.position());
}

bool ItemWakuManager::isOverOtherItem() const {
  if (activeListNum_ == 0) return false;
  // The copy rides above the finger; either may be over the slot.
  const rt::Point copy = copy_.position(), finger{copy.x, copy.y + kLift};
  for (int no = 1; no <= Pro::ITEM_WAKU_MAX; ++no) {
    const ItemWaku& other = slot(no);
    if (no != activeListNum_ && other.isItemHave() && (other.hitWaku(copy) || other.hitWaku(finger)))
      return true;
  }
  return false;
}

}  // namespace tovra
