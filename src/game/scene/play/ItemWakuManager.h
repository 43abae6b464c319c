// The four item slots ("waku"), and the copy of an item that follows the finger in a drag. They only keep
// and show the items: what a press or a drop means is up to ItemDrag.
#pragma once

#include <array>
#include <string>

#include "game/data/Pro.h"
#include "game/puzzle/Content.h"
#include "runtime/display/Clip.h"

namespace rt {
class Bitmap;
}

namespace tovra {

/// An item's picture, centred on the origin and shrunk to fit a slot.
class ItemMC : public rt::Clip {
 public:
  static constexpr int ITEM_SIZE_BORDER = 65;

  explicit ItemMC(const rt::Layout& layout);

  void changeItemBmp(const std::string& stageTag, int no);
  /// Hidden and empty, so that a hit test sees only its position.
  void closeItem();
  /// 0 for none.
  int itemNo() const { return itemNo_; }

 private:
  rt::Bitmap& bitmap_;
  int itemNo_ = 0;
};

/// One slot.
class ItemWaku : public rt::Clip {
 public:
  using Clip::Clip;

  void setItem(const std::string& stageTag, int itemNo) { item_.changeItemBmp(stageTag, itemNo); }
  void useItem() { item_.closeItem(); }
  int itemNo() const { return item_.itemNo(); }
  bool isItemHave() const { return itemNo() != 0; }
  /// The picture leaves the slot while the finger holds it.
  void catchTempHidden() { item_.hide(); }
  void reDisp() { item_.setVisible(isItemHave()); }

  /// Both take a point on the screen. An item let go in the zoom area of its own slot is looked at.
  bool hitWaku(rt::Point point) const { return frame_.hitTestPoint(point); }
  bool hitKakudaiWaku(rt::Point point) const { return kakudaiHitArea_.hitTestPoint(point); }

 private:
  ItemMC& item_ = child<ItemMC>("mc_item");
  rt::Clip& frame_ = clip("mc_frame");
  rt::Clip& kakudaiHitArea_ = clip("mc_kakudaiHitArea");
};

/// It lies at the screen's origin, so its coordinates are the screen's. Slots count from 1.
class ItemWakuManager : public rt::Clip {
 public:
  /// How far above the finger the copy rides.
  static constexpr double kLift = kDragLift;

  using Clip::Clip;

  void start();
  void visibleChangeAll(bool visible);

  /// Into the first empty slot. A fifth item is discarded.
  void itemSet(int itemNo);
  /// Use up the item last held, or that item, and close the gap.
  void useItem();
  void useItemNo(int no);
  /// Uses up both items of a combination, or neither. Their result fills the gap that this may leave.
  void itemUseCheck(int first, int second);
  /// 0 if no slot holds the item.
  int getWakuNo(int itemNo) const;
  ItemWaku& slot(int wakuNo) const;

  /// A press and a move, at the finger's position.
  void itemHold(rt::Point finger);
  void itemMove(rt::Point finger);
  /// A release: true if an item was held, which is now back in its slot. The emptied copy stays at the drop
  /// point, and the slot stays the active one until `ressetActiveListNum`.
  bool itemHoldOff();
  void ressetActiveListNum() { activeListNum_ = 0; }
  int getActiveItemNo() const { return activeListNum_ ? slot(activeListNum_).itemNo() : 0; }
  bool isHitKakudaiWaku() const;
  /// Whether the copy was let go on a slot other than its own that holds an item.
  bool isOverOtherItem() const;
  ItemMC& getMovingObject() const { return copy_; }

  /// While a zoom view opens its box, no drag is fed to the slots.
  int noTouchFlg = 0;

 private:
  void closeGap();

  ItemMC& copy_ = child<ItemMC>("mc_itemSwipe");
  /// Sets the copy off from a busy scene. It is no part of the copy, whose bounds must end as a point.
  rt::Clip& ground_ = clip("mc_itemGround");
  std::string stageTag_;
  int activeListNum_ = 0;
};

}  // namespace tovra
