// The base of every zoom view: a close-up that the zoom pop-up shows and steps. It hands out items, opens
// further views, takes drops, and opens its box when the pop-up says that a lock is solved. A view with no
// behaviour of its own is a clip with `as="KAKUDAI_BASE"`.
#pragma once

#include <bitset>

#include "game/puzzle/Content.h"

namespace tovra {

class KAKUDAI_BASE : public rt::Clip, public ItemQueue {
 public:
  using Clip::Clip;

  /// Sets the children up, once. A view calls the base first, then sets up its own.
  virtual void checkPrearrangedItems();
  /// One step while on show. True while idle; the pop-up does not close on a view that is busy.
  virtual bool play_loop();
  /// The view is about to be shown, other than from another view's area or after a solved lock.
  virtual void dispReset();
  /// The pop-up's reset button.
  virtual void gimmicReset() {}
  virtual void remove();

  /// Whether the view takes the dropped item. A view reacts in its override.
  virtual bool isHitTestItem(int itemNo, const rt::DisplayObject& obj);
  /// An item from the slots is being dragged over the view; the position is the dragged copy's, on the stage.
  virtual void isDownItem(int /*itemNo*/, double /*posX*/, double /*posY*/) {}
  virtual void isMoveItem(int /*itemNo*/, double /*posX*/, double /*posY*/) {}
  virtual void isUpItem(int /*itemNo*/, double /*posX*/, double /*posY*/) {}

  /// Starts to open the box, and to show the fragment if it is inside. A shut picture's children
  /// `mc_lockSet` and `mc_lockUnset`, where it has them, show the lock as it was set from then on.
  virtual void hakoOpen();
  /// The box has opened without clearing the stage. A view extends it to show what the box held.
  virtual void hakoRepair();
  /// The player leaves a view that has raised `notifyParentCloseFlg`.
  virtual void hakoClose() {}
  /// The player leaves the view, by its back or close button.
  virtual void left() {}

  void kakudaiHitAreaView(int no) { kakudaiHitAreas.setActive(no, true); }
  void kakudaiHitAreaHide(int no) { kakudaiHitAreas.setActive(no, false); }
  void swipeItemHitAreaView(int no) { itemSwipeHitAreas.setActive(no, true); }
  void swipeItemHitAreaHide(int no) { itemSwipeHitAreas.setActive(no, false); }
  void getItemHitAreaView(int no) { itemGetAreas.setActive(no, true); }
  void getItemHitAreaHide(int no) { itemGetAreas.setActive(no, false); }
  /// Off while another pop-up lies over the view: no drops, no way into further views.
  void hitAreaFalse() { setAreasOpen(false); }
  void hitAreaTrue() { setAreasOpen(true); }
  void kakudaiClipsFalse() { inViewClips_.setAllVisible(false); }
  void kakudaiClipsTrue() { inViewClips_.setAllVisible(true); }
  void dispOld(int no) { inViewClips_.setVisible(no, false); }

  // Reports. The pop-up reads them after each step and writes 0 back.
  int notifyParentClearFlg = 0;     ///< the lock is solved
  int notifyParentNotClearFlg = 0;  ///< with it: an inner lock, which does not clear the stage
  int notifyParentClearEffectStartFlg = 0;
  int notifyParentClearEffectEndFlg = 0;
  int notifyParentItemGetFlg = 0;     ///< the item gained
  int notifyParentItemUseClear = 0;   ///< the drop just tested clears the stage
  int notifyParentTalkFlg = 0;        ///< the number of a host talk
  int notifyParentAsideFlg = 0;       ///< a note of the scene's, `mc_aside<n>`, for a thing in the view
  int notifyParentFalseAnim = 0;      ///< a wrong answer: shake
  int notifyParentKakudaiOpen = 0;    ///< the view to open over this one
  int notifyParentKakudaiClose = 0;   ///< close the whole pop-up
  int notifyParentStopObj = 0;        ///< the scene's zoom area to retire when the pop-up closes
  int notifyParentGimmicAnim = 0;     ///< +1 locks the pop-up's buttons, until -1 frees them
  int notifyParentNonClearSEFlg = 0;  ///< the next box opens silently
  int notifyParentCloseFlg = 0;       ///< call `hakoClose` when the player leaves
  int notifyParentCloseShow = 0;      ///< a view that kept the player in lets them close it now

  // Standing settings.
  bool notifyParenResetButton = false;
  bool notifyParentNonClose = false;   ///< the player cannot close the view
  bool notifyParentNoBackFlg = false;  ///< solved over another view, it stays and opens its own box

  // Written by the pop-up.
  bool backButtonFlg = false;     ///< the view lies over another view or pop-up
  bool clearDerayEndFlg = false;  ///< the pause after its solving is over

 protected:
  enum class Stat {
    STAT_NON = 0,  ///< the effect is over
    STAT_STANDBY = 1,
    STAT_OPEN_DELAY = 2,
    STAT_OPEN = 3,          ///< the box is about to open
    STAT_KAKERA = 4,        ///< the fragment fades in
    STAT_KAKERA_DELAY = 5,  ///< before the fade, and after it
    STAT_END = 6,
  };
  using enum Stat;
  /// In `buttonFlg`. A view that latches keys of its own there takes them before the base's step.
  static constexpr int BUTTON_KAKUDAI_CLOSE = 1;

  virtual void onItemGet(int itemNo) { itemGetFlg = itemNo; }
  virtual void startOpenSe();
  void startLightningSe() { playSE("SE_STAGEOPEN_LIGHT"); }
  /// Starts to show the fragment; a view whose fragment lies in no box calls it itself.
  void kakeraDispCheck();
  /// Shows the open box or the shut one.
  void showBox(bool open);

  void itemGet(int itemNo);
  /// Shows the item's area unless the item has been taken.
  void itemDisp(int itemNo);
  void itemHide(int itemNo) { itemGetAreas.setVisible(itemNo, false); }
  bool isItemTaken(int itemNo) const { return itemGets_[itemNo]; }
  void itemUse(int itemNo) { itemUses_[itemNo] = true; }
  bool isItemUse(int itemNo) const { return itemUses_[itemNo]; }
  /// For a view that tests drops by itself: false while another pop-up lies over it.
  bool dropsAllowed() const { return dropsAllowed_; }
  void dispKakudai(int no) { notifyParentKakudaiOpen = no; }
  bool isKakudaiDisp(int no) const { return inViewClips_[no] && inViewClips_[no]->visible(); }
  void hideHakoButtons();
  void kakudaiAllClose();

  Stat kakudaiStat = STAT_STANDBY;
  int buttonFlg = 0, kakudaiFlg = 0, itemGetFlg = 0;  ///< latched taps
  /// The bit of `openedHako` that this view sets once its box stands open, so that the box in the room opens
  /// with it; 0 for none.
  int roomBoxBit = 0;
  bool hakoClearedFlag = false;  ///< the box stays open from now on

  rt::Clip* const openMC = findClip("mc_open");
  rt::Clip* const closeMC = findClip("mc_close");
  rt::Clip* const kakeraMC = findClip("mc_kakera");
  const OptionalClips kakudaiHitAreas{this, "mc_kakudai#HitArea"};
  const OptionalClips itemSwipeHitAreas{this, "mc_swipeItem#HitArea"};
  const OptionalClips itemGetAreas{this, "mc_item#GetArea"};
  /// A thing in the view that has a note of the scene's: a tap on `mc_aside<n>HitArea` raises `mc_aside<n>`.
  const OptionalClips noteAreas{this, "mc_aside#HitArea", kSceneNotes};

 private:
  bool step();
  void setAreasOpen(bool open);
  void stepEffect();
  void openBox();
  void waitFrames(Stat stat, int frames);
  void endEffect();

  const OptionalClips inViewClips_{this, "mc_kakudai#"};
  const std::array<rt::Clip*, 2> inViewButtons_{findClip("button_kakudaiClose"),
                                                findClip("button_kakudaiBack")};
  std::bitset<OptionalClips::kMax + 1> itemGets_, itemUses_;
  int animDelayCnt_ = 0, animDelayMax_ = 0;
  bool dropsAllowed_ = true;
};

}  // namespace tovra
