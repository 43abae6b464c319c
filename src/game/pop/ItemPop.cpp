/*
 * Shows one item at a time from `views`, which keeps each view under its item number.
 * `itemPopOpen` chooses or makes the view and hides them all, `openEnd` starts the fall once the
 * card is open, and `stepFall` brings the way out when the view has landed. From then on
 * `play_loop` steps the view and passes its reports on to the host.
 */
#include "game/pop/ItemPop.h"

#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/puzzle/ITEM_BASE.h"
#include "game/shell/Main.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

constexpr int kOpenEndFrame = 11;
constexpr int kCloseEndFrame = 18;
constexpr double kFadeInStep = 0.1;
/// The stage whose second item brings the lesson on combining.
constexpr int kDollStageNo = 2;

}  // namespace

RT_CLIP_CLASS(ItemPop);

ItemPop::ItemPop(const rt::Layout& layout)
    : ViewPop(layout),
      itemAddDummy(dialogMC->clip("mc_itemAddDummy")),
      newMC(dialogMC->clip("mc_new")),
      mergeArea(dialogMC->clip("mc_swipeItem1HitArea")),
      nameText(dialogMC->clip("mc_name").field("txt_name")),
      defaultPosY(itemAddDummy.y()) {
  // `itemAddDummy` only marks where views come to rest, so it is never seen.
  setAnimationEnds(kOpenEndFrame, kCloseEndFrame);
  addBackButton(dialogMC->clip("mc_backButton"), &BasePop::onClose);
  backButton->hide();
  itemAddDummy.hide();
}

void ItemPop::remove() {
  fall.remove();
  for (const auto& held : views) {
    if (held) held->remove();
  }
  BasePop::remove();
}

ITEM_BASE* ItemPop::shownView() const {
  // Null for number 0, for one out of range, and for an item whose view has not been made.
  return dispItemNo > 0 && dispItemNo < std::ssize(views) ? views[dispItemNo].get() : nullptr;
}

// The fall counts as well, though the card's own clip has stopped by then.
bool ItemPop::inTransition() const { return isDisp() && (playing() || animStat == AnimStat::ANIM_FALL); }

void ItemPop::itemPopOpen(const std::string& stageTag, int itemNo) {
  frameEnd();
  openCommon();
  // A fall cut short by this opening must not go on moving the earlier view.
  fall.moveAllStop();
  lockInput(false);  // the item that was on show may have left it locked
  closeButton->hide();
  backButton->hide();
  newMC.hide();
  dispItemNo = itemNo;
  dismissRectangleAd();
  nameText.setText(main.dataTable->getItemName(stageTag, itemNo));
  // `dispItemNo` has to be set by now, as `shownView` reads it. The flag is true only if the view
  // was made in this call, so the sound and the badge mark a first showing.
  newDispFlg = !shownView() && createView(stageTag, itemNo);
  for (const auto& held : views) {
    if (!held) continue;
    // The wanted view is hidden too, until `openEnd` shows it. Alpha is restored because an
    // interrupted fall leaves a view half faded.
    held->hide();
    held->setAlpha(1);
    held->itemGetVisibleChange();
  }
  playSE(newDispFlg ? "SE_ITEM_GET" : "SE_ITEM_WAKU");
}

bool ItemPop::createView(const std::string& stageTag, int itemNo) {
  if (itemNo < 1 || itemNo >= std::ssize(views)) return false;
  // Tag "A" and item 3 ask for the class "ITEM_A_3". If there is none, the slot stays empty and
  // the next opening tries again.
  const auto made = rt::create<ITEM_BASE>("ITEM_" + stageTag + "_" + std::to_string(itemNo));
  if (!made) return false;
  // Counts views made, so opening the same item again adds nothing.
  if (main.saveDataManager->stageSelectNo() == kDollStageNo) ++main.pro->stageDollItemGetNum;
  made->setPosition(itemAddDummy.position());
  made->checkAllSetMC();
  // At the badge's own index, the view lies just behind it.
  dialogMC->addChildAt(made, dialogMC->childIndex(newMC));
  mergeArea.setWidth(made->width());
  views[itemNo] = made;
  return true;
}

void ItemPop::openEnd() {
  BasePop::openEnd();
  // Set even without a view: `stepFall` then finds nothing moving and ends at once, which gives an
  // empty card its way out.
  animStat = AnimStat::ANIM_FALL;
  ITEM_BASE* shown = shownView();
  if (!shown) return;
  shown->show();
  shown->setAlpha(0);
  shown->setY(defaultPosY - MOVE_LENGTH);
  fall.setMoveGravity(*shown, shown->x(), defaultPosY);
}

void ItemPop::play_loop() {
  stepBackgroundRest();
  if (!isDisp() || playing()) return;
  // Taken before the fall is stepped, so a tap made during it is dropped.
  const int button = takeButton();
  if (animStat == AnimStat::ANIM_FALL) return stepFall();
  if (ITEM_BASE* shown = shownView()) {
    shown->play_loop();
    readReports(*shown);
  }
  if (button == BUTTON_CLOSE) closeCommon();
}

void ItemPop::stepFall() {
  fall.play_loop();
  if (ITEM_BASE* shown = shownView()) {
    // The fade takes ten steps, but the end of the fall makes the view opaque in any case.
    shown->setAlpha(fall.isMove() ? rt::approach(shown->alpha(), 1, kFadeInStep) : 1);
  }
  if (fall.isMove()) return;
  animStat = AnimStat::ANIM_END;
  showWayOut();
  if (std::exchange(newDispFlg, false)) newMC.show();
}

void ItemPop::readReports(ITEM_BASE& shown) {
  // A positive report locks the input and stays set; a negative one frees it and is cleared here.
  if (shown.notifyParentGimmicAnim != 0) lockInput(shown.notifyParentGimmicAnim > 0);
  if (shown.notifyParentGimmicAnim < 0) shown.notifyParentGimmicAnim = 0;
  relay(shown.notifyParentTalkFlg, notifyParentTalkFlg);
  relay(shown.notifyParentAsideFlg, notifyParentAsideFlg);
  relay(shown.notifyParentItemUseFlg, notifyParentItemUseFlg);
  relay(shown.notifyParentItemGetFlg, notifyParentItemGetFlg);
  relayQueuedItems(shown);
  if (relay(shown.notifyParentKakudaiFlg, notifyParentKakudaiFlg)) {
    // `KakudaiPop` compares this number with its own view to tell when the one opened from here is
    // left.
    main.pro->LAYER_KAKUDAI_NO = notifyParentKakudaiFlg;
  }
}

void ItemPop::lockInput(bool locked) {
  setInputEnabled(!locked);
  haikeiMC->setInputEnabled(!locked);
  closeButton->setVisible(!locked);
  backButton->setVisible(!locked);
}

bool ItemPop::isItemHitArea(int itemNo, rt::Clip& obj) {
  ITEM_BASE* shown = shownView();
  // While the clip plays, the view is not on show yet or its report would no longer be read.
  return shown && !playing() && shown->isItemSwipeArea() && shown->isHitTestItem(itemNo, obj);
}

bool ItemPop::isHitTestItem(int itemNo, rt::Clip& obj) {
  const int first = main.pro->mergeItemVec[1], second = main.pro->mergeItemVec[2];
  const bool pair = (dispItemNo == first && itemNo == second) || (dispItemNo == second && itemNo == first);
  // With a recipe of 3 and 5, either may be on show and the other dropped. The test for 0 keeps an
  // unset recipe from matching.
  return first != 0 && pair && mergeArea.hitTestObject(obj);
}

}  // namespace tovra
