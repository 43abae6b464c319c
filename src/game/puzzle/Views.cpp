/*
 * Sets up views that stages share. The zoom views let their base class do its step first, then
 * show or hide areas over the result; the flipping item latches a tap and acts on it in
 * `play_loop`.
 */
#include "game/puzzle/Views.h"

#include <utility>

#include "game/toolkit/Tutility.h"

namespace tovra {

RT_CLIP_CLASS(FindView);
RT_CLIP_CLASS(InnerBox);
RT_CLIP_CLASS(FragmentBox);
RT_CLIP_CLASS(InertItem);
RT_CLIP_CLASS(FlipItem);

void FindView::checkPrearrangedItems() {
  KAKUDAI_BASE::checkPrearrangedItems();
  itemGetAreas.setAllVisible(true);
}

void InnerBox::hakoRepair() {
  KAKUDAI_BASE::hakoRepair();
  kakudaiHitAreas.each([this](int no, rt::Clip&) { kakudaiHitAreaHide(no); });
  itemGetAreas.each([this](int no, rt::Clip&) { itemDisp(no); });
}

void FragmentBox::checkPrearrangedItems() {
  KAKUDAI_BASE::checkPrearrangedItems();
  if (!isRevisit()) return;
  hakoClearedFlag = true;
  kakudaiHitAreas.each([this](int no, rt::Clip&) { kakudaiHitAreaHide(no); });
}

InertItem::InertItem(const rt::Layout& layout) : ITEM_BASE(layout) { Tutility::toEnabled(*this, false); }

// The names are kept as views, so the strings passed in must outlive the item, as literals do.
FlipItem::FlipItem(const rt::Layout& layout, std::string_view openSound, std::string_view closeSound)
    : ITEM_BASE(layout), openSeName(openSound), closeSeName(closeSound) {}

void FlipItem::checkAllSetMC() {
  ITEM_BASE::checkAllSetMC();
  const rt::Clip& item = clip("mc_Item");
  onTap(item.clip("mc_close"), [this] { touchFlg = TOUCH_CLOSE; });
  onTap(item.clip("mc_open"), [this] { touchFlg = TOUCH_OPEN; });
}

void FlipItem::play_loop() {
  // Taking the latch clears it, so one tap flips once; a tap on the closed look gives
  // `flip(true)`, which opens.
  if (const Touch touch = std::exchange(touchFlg, TOUCH_NONE); touch != TOUCH_NONE)
    flip(touch == TOUCH_CLOSE);
}

void FlipItem::flip(bool open) {
  showOpen(open);
  playSE(open ? openSeName : closeSeName);
}

}  // namespace tovra
