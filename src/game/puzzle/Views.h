// Zoom views and item views that many stages have. A clip becomes one by naming it in `as`.
#pragma once

#include "game/puzzle/Content.h"
#include "game/puzzle/ITEM_BASE.h"
#include "game/puzzle/KAKUDAI_BASE.h"

namespace tovra {

/// A view in which items lie ready to be taken. An item is drawn inside its area, and goes with it.
class FindView : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;
  void checkPrearrangedItems() override;
};

/// A box behind an inner lock. Once it is open, the way to the lock is gone and the items in it can be taken.
class InnerBox : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;
  void hakoRepair() override;
};

/// The box of a fragment stage. On a revisit it stands open and empty, with no way to its lock.
class FragmentBox : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;
  void checkPrearrangedItems() override;
};

/// A view that takes no `refused` item: let go on it, that item starts host talk `answer`, which says where
/// it goes or how it is used; or, through `flag`, raises another of the view's reports with it.
template <class View, int refused, int answer, int KAKUDAI_BASE::*flag = &KAKUDAI_BASE::notifyParentTalkFlg>
class SaysWhereItGoes : public View {
 public:
  using View::View;

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (View::isHitTestItem(itemNo, obj)) return true;
    if (itemNo == refused && this->dropsAllowed() && droppedOn(this, obj)) this->*flag = answer;
    return false;
  }
};

/// The same, with the scene's note `note` in place of a talk.
template <class View, int refused, int note>
using NotesWhereItGoes = SaysWhereItGoes<View, refused, note, &KAKUDAI_BASE::notifyParentAsideFlg>;

/// An item that is only a picture.
class InertItem : public ITEM_BASE {
 public:
  explicit InertItem(const rt::Layout& layout);
};

/// An item that opens at one tap and shuts at the next, as a book unless it is given other sounds.
class FlipItem : public ITEM_BASE {
 public:
  explicit FlipItem(const rt::Layout& layout, std::string_view openSound = "SE_PAGE_OPEN",
                    std::string_view closeSound = "SE_PAGE_CLOSE");
  void checkAllSetMC() override;
  void play_loop() override;

 protected:
  enum class Touch { TOUCH_NONE = 0, TOUCH_CLOSE = 1, TOUCH_OPEN = 2 };  ///< which look was tapped
  using enum Touch;

  /// Turns it over, with its sound.
  virtual void flip(bool open);

 private:
  std::string_view openSeName, closeSeName;
  Touch touchFlg = TOUCH_NONE;
};

}  // namespace tovra
