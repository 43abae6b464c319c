/*
 * Puts items into the four slots of the bar and follows them through taps, drags, combinations and
 * zoom views. Each test starts inside a puzzle, fills the bar with give() and compares slots(),
 * where 0 stands for an empty slot and items close up to the left. Where a step would normally
 * come from the stage, an item card or a zoom view, the test raises that object's notify flag
 * itself and lets a frame pass so that the scene can act on it. The later tests check which of
 * item card and zoom view lies on top, and that closing them leaves nothing open.
 */
#include "PlayTest.h"
#include "game/pop/ItemPop.h"
#include "game/pop/KakudaiPop.h"
#include "game/puzzle/ITEM_BASE.h"
#include "game/puzzle/KAKUDAI_BASE.h"
#include "game/puzzle/STAGE_BASE.h"
#include "game/scene/play/ItemWakuManager.h"

namespace tovra::test {
namespace {

class ItemsTest : public PlayTest {
 protected:
  void SetUp() override { enterPuzzle("talk_1_1|少年|やあ\n end\n talk_clear|少女|あった\n end"); }
  ItemWakuManager& bar() { return scene().screen().slots; }
  ItemPop& itemPop() { return scene().pops().itemPop; }
};

TEST_F(ItemsTest, ACombinationFillsTheFirstGap) {
  struct Case {
    Items held;
    int first, second;
    Items after;
  };
  // In the rows that use both items, the bar closes over the first and the new item takes the
  // place the second then has. With 1 2 3 4 and the pair 1 + 3, closing over 1 gives 2 3 4, and 9
  // replaces the 3: 2 9 4 0.
  for (const auto& [held, first, second, after] : std::vector<Case>{
           {{1, 2, 3, 4}, 1, 2, {9, 3, 4, 0}},
           {{1, 2, 3, 4}, 1, 3, {2, 9, 4, 0}},
           {{1, 2, 3, 4}, 1, 4, {2, 3, 9, 0}},
           {{1, 2, 3, 4}, 2, 3, {1, 9, 4, 0}},
           {{1, 2, 3, 4}, 3, 4, {1, 2, 9, 0}},
           {{1, 2, 3}, 1, 3, {2, 9, 0, 0}},
           {{1, 2, 3}, 1, 8, {1, 2, 3, 9}},     // one half is missing: nothing is used
           {{1, 2, 3, 4}, 7, 8, {1, 2, 3, 4}},  // a fifth item is discarded
       }) {
    give(held);
    bar().itemUseCheck(first, second);
    give({9});
    EXPECT_EQ(slots(), after) << first << " + " << second;
    // Empties the bar, since the next row expects to fill it from the first slot.
    for (const int item : slots()) bar().useItemNo(item);
  }
}

TEST_F(ItemsTest, PicturesShrinkToFitASlot) {
  give({1, 2, 3, 4});
  const double widths[] = {64, 65, 65, 64};
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(bar().slot(n).clip("mc_item").width(), widths[n - 1]) << n;
}

// A changed item is drawn anew when it is next put in a slot; one with no second picture keeps its first.
TEST_F(ItemsTest, AChangedItemShowsItsSecondPictureFromItsNextSlot) {
  give({1, 2});
  pro().itemSecondLook.set(1).set(2);
  EXPECT_EQ(bar().slot(1).clip("mc_item").width(), 64);
  for (const int item : {1, 2}) bar().useItemNo(item);
  give({1, 2});
  EXPECT_EQ(bar().slot(1).clip("mc_item").width(), 30);
  EXPECT_EQ(bar().slot(2).clip("mc_item").width(), 65);
}

TEST_F(ItemsTest, TheCopyRidesAboveTheFingerAndAMissLeavesTheItem) {
  give({1, 4});
  play("press 170,120");
  // The copy is held 50 above the finger: a press at y 120 puts it at 70, and a move to 300 puts
  // it at 250.
  EXPECT_EQ(bar().getMovingObject().position(), (rt::Point{170, 70}));
  play("move 500,300\n wait 1\n expect !mc_itemWaku_2/mc_item");
  EXPECT_EQ(bar().getMovingObject().position(), (rt::Point{500, 250}));
  play("release\n expect mc_itemWaku_2/mc_item\n expect !mc_itemSwipe\n expect !ItemPop");
  EXPECT_EQ(slots(), (Items{1, 4, 0, 0}));
}

TEST_F(ItemsTest, AClickAndADragShorterThanAFrameCount) {
  give({4, 2});
  // No frame passes between press, move and release, so a bar that only looked at the pointer once
  // a frame would miss the whole drag.
  stage().press({72, 124});
  stage().move({140, 490});
  stage().release();
  frames(2);
  EXPECT_EQ(slots(), (Items{2, 0, 0, 0}));

  // Item 4 is used up and item 2 has moved into the first slot, so the same point now picks item
  // 2.
  stage().press({72, 124});
  stage().release();
  frames(2);
  EXPECT_EQ(itemPop().shownItemNo(), 2);
}

TEST_F(ItemsTest, TheStageTakesDropsOnlyWhileNothingIsOpen) {
  give({4, 5});
  // The first two uses of slot 1 fail, one under the zoom view and one under the open log, which
  // is why 4 and 5 are both still held. Once item 4 is taken, 5 moves up, so the last use names
  // slot 1 again.
  play(R"(tap mc_kakudai2HitArea
          use 1 mc_swipeItem4HitArea
          drag 72,124 320,900 20
          expect mc_outsideDrop
          tap KakudaiPop/button_close
          tap mc_footer/button_log
          use 1 mc_swipeItem4HitArea
          tap mc_footer/button_close
          expect-item 4 5
          use 1 mc_swipeItem4HitArea
          expect-item 5
          use 1 mc_swipeItem5HitArea
          expect !mc_itemWaku_1
          expect !button_hint
          talk talk_clear)");
}

TEST_F(ItemsTest, TheRecipeWorksEitherWayRound) {
  for (const char* script : {"tap mc_itemWaku_1\n use 2", "tap mc_itemWaku_2\n use 1"}) {
    give({2, 8});
    play(std::string(script) + " ItemPop/mc_swipeItem1HitArea\n expect-item 7");
    EXPECT_EQ(itemPop().shownItemNo(), 7);
    play("tap ItemPop/button_close\n until !ItemPop");
    // Takes the result out again, so that the second order starts with an empty bar.
    bar().useItemNo(7);
  }
}

TEST_F(ItemsTest, ADropEndsWithItsFirstTaker) {
  // When the zoom view has taken item 3, item 2 slides into its slot, and would combine with the item on
  // show.
  give({8, 3, 2});
  play("tap mc_itemWaku_1\n until ItemPop/button_close");
  itemPop().notifyParentKakudaiFlg = 1;
  play("until KakudaiPop\n use 2 320,456");
  // Had the drop gone on to the item card, the 2 would have joined the 8 on show and left a 7.
  EXPECT_EQ(slots(), (Items{8, 2, 0, 0}));
}

TEST_F(ItemsTest, OnlyTheItemOnShowTakesDrops) {
  give({1, 3, 6});
  // Item 6 is dropped while item 3 is on show, and must not reach the card of item 1 opened before
  // it. Dropped again with item 1 on show, it is taken.
  play("tap mc_itemWaku_1\n tap mc_itemWaku_2\n use 3 320,456\n tap mc_itemWaku_1\n wait 60");
  EXPECT_EQ(slots(), (Items{1, 3, 6, 0}));
  play("use 3 320,456\n expect-item 1 3");
}

TEST_F(ItemsTest, ANewHoldAfterALostReleaseShowsTheEarlierItemAgain) {
  give({1, 2});
  play("press 72,124\n move 300,300");
  // Makes the bar miss the release, so item 1 stays in the hand and its slot stays empty until the
  // next hold.
  bar().noTouchFlg = 1;
  play("release\n expect !mc_itemWaku_1/mc_item");
  bar().noTouchFlg = 0;
  play("press 172,124\n expect mc_itemWaku_1/mc_item\n expect !mc_itemWaku_2/mc_item");
  EXPECT_EQ(bar().getMovingObject().itemNo(), 2);
}

TEST_F(ItemsTest, ATalkTakesTheFingerFromAHeldItem) {
  give({1});
  STAGE_BASE& scenery = *scene().screen().stage;
  // Held when the talk begins, and pressed in the very frame in which it begins.
  play("press 72,124\n move 300,300");
  scenery.notifyParentClient1Talk = 1;
  play("wait 1\n expect !mc_itemSwipe\n expect mc_itemWaku_1/mc_item\n release\n talk");
  scenery.notifyParentClient1Talk = 1;
  stage().press({72, 124});
  // The copy must be absent during the talk and after it: a press swallowed by the talk may not
  // come back to life later.
  play("wait 1\n release\n expect !mc_itemSwipe\n talk\n expect !mc_itemSwipe");
  EXPECT_EQ(slots(), (Items{1, 0, 0, 0}));
}

TEST_F(ItemsTest, AnItemOverAZoomViewCoversItUntilItCloses) {
  give({2});
  play(R"(tap mc_kakudai1HitArea
          tap mc_itemWaku_1
          expect KAKUDAI_BARE3_1
          expect !KakudaiPop/button_close
          tap ItemPop/mc_backButton
          tap KakudaiPop/button_close
          until !KakudaiPop)");
  EXPECT_EQ(scene().pops().openList().totalPopNum(), 0);
}

TEST_F(ItemsTest, QueuedItemsComeOneForEachClose) {
  play("tap mc_kakudai1HitArea");
  KakudaiPop& zoom = scene().pops().kakudaiPop;
  // The first item comes from the flag, the others wait in nextItemNoVec. Each close brings one
  // more, so the bar grows from 2 to 2 3 to 2 3 4, and the close after the last leaves no card.
  zoom.notifyParentItemGetFlg = 2;
  zoom.nextItemNoVec = {3, 4};
  zoom.notifyParentNextItemGetFlg = 1;
  for (const char* held : {"2", "2 3", "2 3 4"}) {
    play(std::string("expect-item ") + held + "\n tap ItemPop/mc_backButton");
  }
  play("until !ItemPop 20");
}

TEST_F(ItemsTest, AZoomViewOpenedByAnItemLiesOverItAndThenGoesBack) {
  give({2});
  play("tap mc_itemWaku_1\n until ItemPop/button_close");
  const rt::Clip& zoom = scene().pops().kakudaiPop;
  // Remembered because the zoom view is lifted over the card only while it is open, and must
  // return to exactly this place.
  const int depth = scene().childIndex(zoom);
  itemPop().notifyParentKakudaiFlg = pro().LAYER_KAKUDAI_NO = 2;
  frames();
  EXPECT_GT(scene().childIndex(zoom), scene().childIndex(itemPop()));
  play("tap KakudaiPop/mc_backButton\n expect ItemPop/button_close");
  EXPECT_EQ(scene().childIndex(zoom), depth);
}

TEST_F(ItemsTest, TheNewestOfItemAndZoomViewIsOnTopAndTakesTaps) {
  const rt::Clip& zoom = scene().pops().kakudaiPop;
  // Asks which object gets a tap at a point that both cover, so it tests drawing order and input
  // together.
  const auto onTop = [&](const rt::Clip& pop) { return pop.contains(stage().targetAt({320, 456})); };
  const auto askForView = [&] {
    // The card has to be fully open, with its back button showing, before the view on it can ask
    // for a zoom view.
    play("until ItemPop/mc_backButton 48");
    itemPop().shownView()->notifyParentKakudaiFlg = 2;
    frames(2);
  };
  give({2, 3});
  play("tap mc_kakudai1HitArea\n tap mc_itemWaku_1");
  askForView();
  EXPECT_TRUE(onTop(zoom));

  // Back at the view that lay under the item, which takes no drops there.
  play("tap KakudaiPop/mc_backButton\n use 2 320,456\n expect-item 2 3");
  EXPECT_TRUE(onTop(itemPop()));

  askForView();
  play("tap mc_itemWaku_2\n wait 48");
  EXPECT_LT(scene().childIndex(zoom), scene().childIndex(itemPop()));
  // The pile comes apart one layer at a time: the card, the view it had opened, then the view from
  // the stage.
  play("tap ItemPop/mc_backButton\n tap KakudaiPop/mc_backButton\n tap KakudaiPop/button_close");
  EXPECT_EQ(scene().pops().openList().totalPopNum(), 0);
}

TEST_F(ItemsTest, AnItemThatLocksItsCardDoesNotLockTheNext) {
  give({2, 3});
  play("tap mc_itemWaku_1\n until ItemPop/button_close");
  // Locks the card of item 2. Item 3 then has to open and close by a tap outside, which it could
  // not do if the lock outlived its item.
  itemPop().shownView()->notifyParentGimmicAnim = 1;
  play("wait 1\n tap mc_itemWaku_2\n until ItemPop/button_close\n tap 320,900\n until !ItemPop 12");
}

TEST_F(ItemsTest, NoWayOutAppearsWhileABoxOpensAndNoItemOutlastsThePuzzle) {
  give({2});
  play("tap mc_kakudai1HitArea\n tap mc_itemWaku_1");
  scene().pops().kakudaiPop.shownView()->notifyParentClearFlg = 1;
  // Closing the menu restores what lies beneath it, and that must not bring back the close button
  // while the box is opening.
  play("tap button_menu\n tap MenuPop/mc_closeButton\n expect !KakudaiPop/button_close");
  play("talk talk_clear\n tap KakeraGetPop/button_close\n expect !KakudaiPop\n expect !ItemPop");
}

}  // namespace
}  // namespace tovra::test
