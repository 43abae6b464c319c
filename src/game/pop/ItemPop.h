// Shows one item large, with its name. The item's view is made at its first showing and kept; it falls into
// place at every opening. Dropping the other half of the stage's recipe on it combines the two.
#pragma once

#include <array>

#include "game/data/Pro.h"
#include "game/pop/ViewPop.h"
#include "game/toolkit/AnimHelperManager.h"

namespace tovra {

class ITEM_BASE;

class ItemPop : public ViewPop {
 public:
  /// The height from which the view falls.
  static constexpr int MOVE_LENGTH = 60;

  explicit ItemPop(const rt::Layout& layout);

  /// Starts afresh even if the pop-up is open. An item without a view shows an empty card.
  void itemPopOpen(const std::string& stageTag, int itemNo);
  void play_loop() override;
  void remove() override;
  bool inTransition() const override;

  /// Offers a drop to the view on show, which reports a use by itself. True if the view took it.
  bool isItemHitArea(int itemNo, rt::Clip& obj);
  /// Whether the dropped item combines with the one on show.
  bool isHitTestItem(int itemNo, rt::Clip& obj);

  ITEM_BASE* shownView() const;
  int shownItemNo() const { return dispItemNo; }

  int notifyParentItemUseFlg = 0;     ///< the item used up
  int notifyParentKakudaiFlg = 0;     ///< the zoom view to open over this pop-up
  int notifyParentLayerResetFlg = 0;  ///< the game scene's mark: the zoom view lies at this pop-up's depth

 private:
  enum class AnimStat { ANIM_END = 0, ANIM_FALL = 1 };

  void openEnd() override;
  bool createView(const std::string& stageTag, int itemNo);
  void stepFall();
  void readReports(ITEM_BASE& shown);
  void lockInput(bool locked);

  rt::Clip& itemAddDummy;
  rt::Clip& newMC;
  rt::Clip& mergeArea;
  rt::TextField& nameText;
  std::array<std::shared_ptr<ITEM_BASE>, Pro::ITEM_TYPE_MAX + 1> views;
  AnimHelperManager fall;
  AnimStat animStat = AnimStat::ANIM_END;
  int dispItemNo = 0;
  bool newDispFlg = false;  ///< the badge is still to come
  double defaultPosY;
};

}  // namespace tovra
