// The zoom-view and item pop-ups. The tests raise the views' reports by hand, on the views of stages 2 and 3.
#include "game/pop/ItemPop.h"
#include "game/pop/KakudaiPop.h"
#include "game/pop/PopTest.h"
#include "game/puzzle/ITEM_BASE.h"
#include "game/puzzle/KAKUDAI_BASE.h"

namespace tovra {
namespace {

// A spot beside the card, where a tap closes the pop-up once its controls are awake.
constexpr rt::Point kBackground{320, 980};

class KakudaiPopTest : public test::PopTest {
 protected:
  KakudaiPop& openOn(int viewNo, int stageNo = 3) {
    auto& pop = host<KakudaiPop>("KakudaiPop", stageNo);
    pop.kakudaiPopOpen("CHARM", viewNo);
    frames(5);
    return pop;
  }
  // Raises the report with which a view asks for another one on top of it. One frame must pass,
  // because the pop-up reads the report in its play_loop.
  void nest(KakudaiPop& pop, int viewNo) {
    pop.shownView()->notifyParentKakudaiOpen = viewNo;
    frames();
    ASSERT_EQ(pop.shownViewNo(), viewNo);
  }
};

TEST_F(KakudaiPopTest, StacksViewsAndKeepsThemBetweenOpenings) {
  auto& pop = openOn(2);
  // Kept to compare identity: the same object has to return after the nested view and again after
  // a full close and reopening. A rebuilt view would lose what the player had already done in it.
  const KAKUDAI_BASE* box = pop.shownView();
  nest(pop, 3);
  // A nested view offers the way back instead of the close button, and after one step back no
  // further way back is left.
  play("expect !button_close\n tap mc_backButton\n expect !KAKUDAI_CHARM_3\n expect !mc_backButton");
  EXPECT_EQ(pop.shownView(), box);

  // A talk may open any view over the one on show.
  pop.setSecondPopFlag(1);
  pop.kakudaiPopOpen("CHARM", 1);
  EXPECT_TRUE(pop.shownView()->contains(stage().targetAt({320, 470})));
  play("tap mc_backButton");

  // With a layer number set, closing also tells the host through notifyParentLayerBackFlg that
  // there is a layer to go back to.
  pro().LAYER_KAKUDAI_NO = 2;
  tap(kBackground);
  frames(6);
  EXPECT_FALSE(pop.isDisp());
  EXPECT_EQ(pop.notifyParentLayerBackFlg, 1);
  pop.kakudaiPopOpen("CHARM", 2);
  EXPECT_EQ(pop.shownView(), box);
}

TEST_F(KakudaiPopTest, ATapMeantForTheTalkThatHasJustEndedLeavesTheCardOpen) {
  auto& pop = openOn(2);
  pop.restAfterTalk();
  tap(kBackground);
  frames(6);
  EXPECT_TRUE(pop.isDisp());
  // The first tap was dropped for good, not stored. After these further frames the rest is over
  // and the same tap closes the card.
  frames(12);
  tap(kBackground);
  frames(6);
  EXPECT_FALSE(pop.isDisp());
}

TEST_F(KakudaiPopTest, ASolvedLockWaitsAndThenOpensTheBoxThatItBelongsTo) {
  auto& pop = openOn(2);
  nest(pop, 3);
  pop.shownView()->notifyParentClearFlg = 1;
  frames();
  // The host is told at once to block its own controls, long before the box opens.
  EXPECT_EQ(pop.notifyParentNonTouchFlg, 1);
  EXPECT_EQ(framesUntil([&] { return pop.shownViewNo() == 2; }), 38);

  tap(kBackground);
  // During the wait the pop-up must still be what a tap hits. If it let the tap through, the
  // player could start something on the stage in the middle of the sequence.
  EXPECT_TRUE(pop.contains(stage().targetAt(kBackground))) << "a tap must not reach the stage below";
  framesUntil([&] { return pop.notifyParentClearFlg != 0; });
  // Solving does not close the pop-up. It reports the clear and leaves the next step to the host,
  // with its own close button hidden.
  EXPECT_EQ(pop.closePopFlag, 0);
  play("expect mc_kakera\n expect !button_close");
}

TEST_F(KakudaiPopTest, AnInnerLockOpensItsBoxAndGivesTheControlsBack) {
  auto& pop = openOn(2);
  nest(pop, 3);
  // Both reports together mark a lock that opens its box without solving the stage. The host then
  // gets the touch report in place of the clear report, and the player can close the pop-up as
  // usual.
  pop.shownView()->notifyParentClearFlg = pop.shownView()->notifyParentNotClearFlg = 1;
  framesUntil([&] { return pop.notifyParentTouchFlg != 0; });
  EXPECT_EQ(pop.notifyParentClearFlg, 0);
  play("expect mc_open\n expect !mc_kakera\n tap button_close\n expect !KakudaiPop");
}

TEST_F(KakudaiPopTest, ShakesOnceForTwoQuickMistakesAndComesToRest) {
  auto& pop = openOn(1);
  KAKUDAI_BASE& view = *pop.shownView();
  const double restX = view.x();
  // The second mistake comes two frames after the first, while the view is still displaced. A
  // shake that took that position as its starting point would leave the view off its place for
  // good.
  for (int mistake = 0; mistake < 2; ++mistake) {
    view.notifyParentFalseAnim = 1;
    frames(2);
  }
  EXPECT_NE(view.x(), restX);
  frames(5);
  // Four frames in a row are checked, since a view that is still shaking could pass through its
  // resting place on a single one.
  for (int frame = 0; frame < 4; ++frame, frames()) EXPECT_EQ(view.x(), restX);
}

TEST_F(KakudaiPopTest, IgnoresItsControlsWhileAViewAnimates) {
  auto& pop = openOn(1);
  // 1 announces that an animation has begun and -1 that it has ended. Between the two, neither the
  // close button nor the background may respond.
  pop.shownView()->notifyParentGimmicAnim = 1;
  play("wait 1\n tap button_close@0,0\n tap 320,980\n expect KAKUDAI_CHARM_1");
  pop.shownView()->notifyParentGimmicAnim = -1;
  play("tap button_close\n expect !KakudaiPop");
}

TEST_F(KakudaiPopTest, RequestsAtAwkwardMomentsNeverStrandThePlayer) {
  // No view 7 comes up for this stage. The pop-up must not stay open and empty, and has to report
  // a close so that the host does not wait for one.
  auto& pop = openOn(7);
  EXPECT_FALSE(pop.isDisp());
  EXPECT_EQ(pop.closePopFlag, 1) << "the host must take it off its open list again";

  pop.kakudaiPopOpen("CHARM", 1);
  // The close comes before the opening has finished and must still be reported. The reopening
  // below shows that the interrupted state leaves the pop-up usable.
  pop.popClose(true);
  frames(2);
  EXPECT_EQ(pop.closePopFlag, 1) << "closed while opening";

  pop.kakudaiPopOpen("CHARM", 2);
  play("wait 12\n expect KAKUDAI_CHARM_2\n expect button_close");
}

TEST_F(KakudaiPopTest, OffersToSkipStage47OnlyAfterOneOfItsEndings) {
  openOn(2, Pro::STAGE_SWITCH_NO);
  play("expect !mc_clearButton");
  progress().changedStageStat(Pro::STAGE_ED_BAD, Tables::STEP_CLEAR);
  // One ending is cleared by now, but the stage is 3. The button needs both conditions: stage 47
  // and an ending of it.
  openOn(2, 3);
  play("expect !mc_clearButton");

  auto& pop = openOn(2, Pro::STAGE_SWITCH_NO);
  // The button goes after one tap, so the skip cannot be asked for twice, and the clear report
  // follows as if the puzzle had been solved.
  play("tap mc_clearButton\n expect !mc_clearButton");
  framesUntil([&] { return pop.notifyParentClearFlg != 0; });
}

class ItemPopTest : public test::PopTest {
 protected:
  void show(ItemPop& pop, int itemNo) {
    pop.itemPopOpen("DOLL", itemNo);
    // Waits out the fade, because items shown in quick succession would otherwise be checked
    // halfway through a change.
    framesUntil([&] { return !pop.inTransition(); });
  }
};

TEST_F(ItemPopTest, OnlyAFirstShowingIsNew) {
  auto& pop = host<ItemPop>("ItemPop", 2);
  show(pop, 1);
  play("expect mc_new\n expect-text なにかの棒\n expect button_close\n expect !mc_backButton");
  pop.setSecondPopFlag(1);
  show(pop, 2);
  play("expect mc_new\n expect !ITEM_DOLL_1\n expect !button_close");
  show(pop, 1);
  play("expect !mc_new\n expect ITEM_DOLL_1");
  // Item 1 was covered by item 2 and then shown again, so its view must have come back at full
  // strength.
  EXPECT_EQ(pop.shownView()->alpha(), 1);
  // Three showings but only two different items, so a repeat must not raise the count.
  EXPECT_EQ(pro().stageDollItemGetNum, 2);

  // The view asks for zoom view 4. Going back closes the item pop-up, which hands the number to
  // the host and also keeps it as the layer to return to.
  pop.shownView()->notifyParentKakudaiFlg = 4;
  play("tap mc_backButton\n expect !ItemPop");
  EXPECT_EQ(pop.notifyParentKakudaiFlg, 4);
  EXPECT_EQ(pro().LAYER_KAKUDAI_NO, 4);
}

TEST_F(ItemPopTest, CombinesTheRecipeInEitherOrderOverTheCard) {
  auto& pop = host<ItemPop>("ItemPop", 2);
  rt::Clip& dropped = stage().addChild(std::make_shared<rt::Clip>());
  dropped.setPosition(320, 456);
  show(pop, 1);
  // Position alone is not enough: the clip lies over the card, but without a recipe nothing
  // combines.
  EXPECT_FALSE(pop.isHitTestItem(2, dropped)) << "no recipe";

  // Items 1 and 2 form the pair. With 1 on show only 2 is accepted, and with 2 on show only 1, so
  // the order does not matter and an item never combines with itself.
  pro().setMergeItemVec(1, 2, 3);
  EXPECT_TRUE(pop.isHitTestItem(2, dropped));
  EXPECT_FALSE(pop.isHitTestItem(1, dropped));
  show(pop, 2);
  EXPECT_TRUE(pop.isHitTestItem(1, dropped));
  // The pair is still right, but at y = 900 the clip is off the card, so the drop must not count.
  dropped.setY(900);
  EXPECT_FALSE(pop.isHitTestItem(1, dropped));
}

TEST_F(ItemPopTest, AnItemWithoutAViewCanStillBeClosed) {
  auto& pop = host<ItemPop>("ItemPop", 2);
  // Neither number has a view to show. The pop-up must not call it new, and the close button has
  // to work, or the player would be stuck.
  for (const int itemNo : {9, 99}) {
    show(pop, itemNo);
    play("expect !mc_new\n tap button_close\n expect !ItemPop");
  }
}

}  // namespace
}  // namespace tovra
