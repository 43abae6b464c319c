// The base of every item view: the large picture of an item in the item pop-up. Its child "mc_Item" may hold
// a shut and an open look, and drop areas for other items.
#pragma once

#include "game/puzzle/Content.h"

namespace tovra {

class ITEM_BASE : public rt::Clip, public ItemQueue {
 public:
  /// A child `mc_aside<n>HitArea` of the picture, tapped, shows the scene's note n.
  explicit ITEM_BASE(const rt::Layout& layout);

  /// Sets the children up. A view calls the base first, then sets up its own.
  virtual void checkAllSetMC();
  /// One step while on show.
  virtual void play_loop() {}
  /// The pop-up opens, on this item or another.
  virtual void itemGetVisibleChange() {}
  virtual void itemReset() { checkAllSetMC(); }
  virtual void remove();

  /// Only a view with a drop area for item 1 is offered drops, unless it asks for them itself.
  virtual bool isItemSwipeArea() const { return itemSwipeHitAreas[1] != nullptr; }
  /// Whether the view takes the dropped item, which it then reports as used.
  virtual bool isHitTestItem(int itemNo, const rt::DisplayObject& obj);

  rt::Clip* const itemMC = findClip("mc_Item");

  // Reports. The pop-up reads them after each step and writes 0 back.
  int notifyParentKakudaiFlg = 0;  ///< the zoom view to open over the item
  int notifyParentTalkFlg = 0;     ///< the number of a host talk
  int notifyParentAsideFlg = 0;    ///< a note of the scene's, `mc_aside<n>`, for a thing on the card
  int notifyParentItemGetFlg = 0;  ///< the item gained
  int notifyParentItemUseFlg = 0;  ///< the item used up
  int notifyParentGimmicAnim = 0;  ///< +1 locks the pop-up's input, until -1 frees it

 protected:
  /// Shows the open look or the shut one.
  void showOpen(bool open);

  rt::Clip* const openMC = itemMC ? itemMC->findClip("mc_open") : nullptr;
  rt::Clip* const closeMC = itemMC ? itemMC->findClip("mc_close") : nullptr;
  const OptionalClips itemSwipeHitAreas{itemMC, "mc_swipeItem#HitArea"};
  const OptionalClips noteAreas{itemMC, "mc_aside#HitArea", kSceneNotes};
};

}  // namespace tovra
