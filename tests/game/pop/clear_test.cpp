// What follows a solved puzzle: the fragment, the offer, the result, the route choices and the endings.
#include "game/pop/AfterVideoPop.h"
#include "game/pop/EndCardPop.h"
#include "game/pop/EndingPop.h"
#include "game/pop/KakeraGetPop.h"
#include "game/pop/PopTest.h"
#include "game/pop/ResultPop.h"
#include "game/pop/SwitchPop.h"
#include "game/services/ads/AdManager.h"
#include "host/portal/Portal.h"

namespace tovra {
namespace {

using ClearPopTest = test::PopTest;

TEST_F(ClearPopTest, TheFragmentScreenClosesOnlyOnceItsHeaderHasLanded) {
  auto& pop = host<KakeraGetPop>("KakeraGetPop", 3);
  pop.popOpen();
  framesUntil([&] { return pop.clip("mc_header").visible(); });
  // The count starts on the frame that first shows the header, so 51 is the time the header takes
  // to land before the button may appear.
  EXPECT_EQ(framesUntil([&] { return pop.clip("button_close").visible(); }), 51);
  EXPECT_EQ(pop.notifyParentClose, 0);
  play("tap button_close\n expect !KakeraGetPop");
  // The report comes first and the pop-up stays on display a little longer, hence the wait on the
  // next line.
  EXPECT_EQ(pop.notifyParentClose, 1);
  framesUntil([&] { return !pop.isDisp(); });
}

TEST_F(ClearPopTest, TheOfferTakesOneAnswerUntilItsHostAllowsAnother) {
  auto& pop = host<AfterVideoPop>("AfterVideoPop", 3, 3);
  pop.popOpen();
  // The second tap follows the first answer directly and must be ignored. Without that lock the
  // host would receive two contradictory answers.
  play("tap button_interested\n tap button_noInterested@0,0");
  play("expect-text " + game().dataTable->getStageKakeraName(3));
  EXPECT_EQ(pop.notifyParentAfterView, 1);
  EXPECT_EQ(pop.notifyParentNotInterested, 0);
  // The host gives the buttons back, and only then does the other answer get through.
  pop.changeButtonEnabled(true);
  play("tap button_noInterested");
  EXPECT_EQ(pop.notifyParentNotInterested, 1);
}

TEST_F(ClearPopTest, TheResultTakesNoTapMeantForTheTalkBeforeIt) {
  auto& pop = host<ResultPop>("ResultPop", 3);
  pop.pushPassedLog("おかえり");
  pop.resultPopOpen(3, Tables::RESULT_TIMING_SCENARIO);
  framesUntil([&] { return pop.clip("button_log").visible(); });
  // While they rest, the buttons are drawn dimmed, so that they do not look ready.
  EXPECT_LT(pop.clip("button_log").alpha(), 1);
  play("tap button_log@0,0");  // the moment it comes up
  play("expect-text !おかえり");
  // The rest is over within these 12 frames: both buttons are back at full alpha, and the same tap
  // now opens the log.
  play("wait 12");
  EXPECT_EQ(pop.clip("button_log").alpha(), 1);
  EXPECT_EQ(pop.clip("button_stageSelect").alpha(), 1);
  play("tap button_log");
  play("expect-text おかえり");
}

TEST_F(ClearPopTest, TheResultOffersTheLogAndTheWayBackThatThePlayerCame) {
  // Both ways in are tried, 0 for a normal run and 1 for a replay from the history. host() removes
  // the earlier pop-up, so each round starts with fresh reports.
  for (const int fromHistory : {0, 1}) {
    pro().isHistoryBack = fromHistory;
    auto& pop = host<ResultPop>("ResultPop", 3);
    pop.pushPassedLog("おかえり");
    pop.resultPopOpen(3, Tables::RESULT_TIMING_SCENARIO);
    play("until mc_adWaku 600\n expect !button_log\n expect-text お守りの記憶\n tap button_log");
    // A log of one line fits its window and gets no scroll bar. The log has to be closed before
    // the share button beneath it can be tapped.
    play("expect-text おかえり\n expect !mc_bar\n tap pop_resultLog/button_close\n tap mc_share");
    EXPECT_EQ(pop.notifyParentOnShare, 1);
    // Just one way back is offered: with 1 the history button shows and the stage selection does
    // not, with 0 the reverse.
    EXPECT_EQ(pop.clip("button_history").visible(), fromHistory);
    EXPECT_NE(pop.clip("button_stageSelect").visible(), fromHistory);
  }
}

class ClearPopWithAdsTest : public test::PopTest {
 protected:
  // The server has to be set in the constructor, because SetUp launches the game and requests may
  // go out from then on.
  ClearPopWithAdsTest() {
    server = [](const auto& request) { return tovra::host::answerAsPortal(request, tovra::host::Ads::All); };
  }
  void SetUp() override {
    PopTest::SetUp();
    // Clears whatever ads the launch put up, so that the tests see only those their own pop-up
    // causes.
    game().adManager->closeAllAdsAndJisha();
  }
};

TEST_F(ClearPopWithAdsTest, TheFragmentScreenIsFollowedByAnInterstitialFromStage22On) {
  for (const int stageNo : {21, 22}) {
    host<KakeraGetPop>("KakeraGetPop", stageNo).popOpen();
    play("tap button_close\n wait 72");
    // Stage 21 must show no video ad and stage 22 must show one, so the pair pins both sides of
    // the limit.
    EXPECT_EQ(drive::Target("MaxExtension_VIDEO_AD").shown(), stageNo == 22);
  }
}

TEST_F(ClearPopWithAdsTest, TheRectangleMakesWayForTheResultLog) {
  host<ResultPop>("ResultPop", 3).resultPopOpen(3, Tables::RESULT_TIMING_SCENARIO);
  play("until MaxExtension_300x250 600\n tap button_log\n expect !MaxExtension_300x250");
  play("tap pop_resultLog/button_close\n expect MaxExtension_300x250");
}

TEST_F(ClearPopTest, EachRouteOfStage47IsAnsweredAfterTheOthersHaveLeft) {
  for (int route = 1; route <= 3; ++route) {
    // 0 stands for no answer yet, so the previous round's route has to be wiped or the waits below
    // would end at once.
    pro().SWITCH_SELECT_NO = 0;
    auto& pop = host<SwitchPop>("SwitchPop", Pro::STAGE_SWITCH_NO);
    play("until mc_button2 600\n tap mc_button1@0,0");  // too early
    play("tap mc_button" + std::to_string(route) + "\n expect !txt_body");
    // The tap alone does not publish the route. The number appears once the other choices have
    // left, then the pop-up reports its end, and by then it is hidden. A host must therefore wait
    // for isEnd and not merely for the number.
    EXPECT_EQ(pro().SWITCH_SELECT_NO, 0);
    framesUntil([&] { return pro().SWITCH_SELECT_NO != 0; });
    EXPECT_EQ(pro().SWITCH_SELECT_NO, route);
    EXPECT_FALSE(pop.isEnd());
    framesUntil([&] { return pop.isEnd(); });
    EXPECT_FALSE(pop.visible());
  }
}

TEST_F(ClearPopTest, TheChoicesRestBeforeATapPicksARoute) {
  auto& pop = host<SwitchPop>("SwitchPop", Pro::STAGE_SWITCH_NO);
  const rt::Clip& last = pop.clip("mc_switchPop").clip("mc_NEKO06").clip("mc_button3");
  // Reaching this label means that the last choice is fully drawn, which is still too early for a
  // tap. The 30 frames after the tap show that it was dropped and not merely delayed.
  framesUntil([&] { return last.reached("DISP_END"); });
  play("tap mc_button3@0,0\n wait 30");  // meant for the line before
  EXPECT_EQ(pro().SWITCH_SELECT_NO, 0);
  play("tap mc_button3");
  framesUntil([&] { return pro().SWITCH_SELECT_NO != 0; });
  EXPECT_EQ(pro().SWITCH_SELECT_NO, SwitchPop::BUTTON_BAD);
}

TEST_F(ClearPopTest, TheTrueRouteNeedsAllNineFragmentsSeenOnTheMap) {
  for (const int stageNo : Pro::KAKERA_STAGES) {
    // Every fragment stage is solved, but the ninth stays at STEP_CLEAR_TAIKI. Eight at STEP_CLEAR
    // must not be enough, which shows that solving alone does not count.
    progress().changedStageStat(stageNo, Tables::STEP_CLEAR_TAIKI);
    if (stageNo != Pro::STAGE_KAKERA09) progress().changedStageStat(stageNo, Tables::STEP_CLEAR);
  }
  host<SwitchPop>("SwitchPop", Pro::STAGE_LAST);
  // With the closed key on show, button 1 gives no answer and button 2 leads to the normal ending.
  play("wait 240\n expect mc_keyC\n tap mc_button1@0,0\n tap mc_button2\n wait 30");
  EXPECT_EQ(pro().SWITCH_LAST_NO, SwitchPop::BUTTON_NORMAL);

  // Raising the ninth fragment is the only change before the second run. The open key replaces the
  // closed one, and the result is the true route even though button 2 was tapped first.
  progress().changedStageStat(Pro::STAGE_KAKERA09, Tables::STEP_CLEAR);
  host<SwitchPop>("SwitchPop", Pro::STAGE_LAST);
  play("until mc_keyO 600\n expect !mc_keyC\n tap mc_button2@0,0\n tap mc_button1\n wait 30");
  EXPECT_EQ(pro().SWITCH_LAST_NO, SwitchPop::BUTTON_TRUE);
}

TEST_F(ClearPopTest, TheRollRunsUndisturbedAndEndsOnATapAtItsPrompt) {
  // Set on beforehand so that the change is visible: opening the roll turns it off, and
  // closeCommon turns it on again.
  game().adManager->setChudanFukkiOn(true);
  auto& pop = host<EndingPop>("EndingPop", Pro::STAGE_ED_TRUE);
  pop.popOpen();
  EXPECT_FALSE(game().adManager->getChudanFukkiOn());
  // 20 frames, then two seconds at the game's own rate, then one more frame. At 30 frames per
  // second that would be 20 + 60 + 1 = 81.
  EXPECT_EQ(framesUntil([&] { return pop.clip("mc_logo").visible(); }), 20 + 2 * game().fps + 1);
  framesUntil([&] { return pop.clip("mc_logo").y() == 560; }, 2000);
  EXPECT_LT(pop.clip("mc_endRoll").globalBounds().bottom(), -75) << "the credits have left the screen";

  // The first tap arrives as the prompt comes up and is dropped, since the player may still be
  // tapping through the credits. The same tap 60 frames later ends the roll.
  play("until mc_displayTap 600\n tap 320,560\n wait 60");
  EXPECT_EQ(pop.notifyParentEnd, 0);
  play("tap 320,560");
  EXPECT_EQ(pop.notifyParentEnd, 1);
  pop.closeCommon();
  EXPECT_TRUE(game().adManager->getChudanFukkiOn());
  play("until !EndingPop 60");
}

TEST_F(ClearPopTest, TheEndCardCollectsItsBadges) {
  // The endings are cleared in ascending order and nothing is reset between rounds, so each card
  // shows one more badge than the card before.
  for (int stageNo = Pro::STAGE_ED_NEKO; stageNo <= Pro::STAGE_ED_TRUE; ++stageNo) {
    progress().changedStageEndingStatClear(stageNo);
    auto& pop = host<EndCardPop>("EndCardPop", stageNo);
    pop.endCardPopOpen(stageNo, Tables::RESULT_TIMING_AFTER);
    // The tap at the edge comes too early to lead to the title. At the end of the round the same
    // kind of tap does.
    play("until mc_neko 600\n tap 10,560\n tap mc_reviewButton");
    EXPECT_EQ(pop.notifyParentOnReview, 1);
    EXPECT_EQ(pop.notifyParentOnTitle, 0);

    const rt::Clip& card = pop.clip("mc_dialog").clip("mc_dialogAnim");
    for (int endNo = 1; endNo <= EndCardPop::NUMBER_NUM; ++endNo) {
      // Badge endNo belongs to stage STAGE_LAST + endNo. On the card of the second ending, badges
      // 1 and 2 have alpha 1 and the later ones alpha 0.
      EXPECT_EQ(card.clip("mc_number" + std::to_string(endNo)).alpha(), Pro::STAGE_LAST + endNo <= stageNo);
    }
    const std::string line = stageNo == Pro::STAGE_ED_TRUE ? EndCardPop::NEKO_TRUE : EndCardPop::NEKO_NORMAL;
    // Odd stages tap beside the card and even ones on it, because both places must lead to the
    // title.
    play("expect-text " + line + (stageNo % 2 ? "\n tap 10,560" : "\n tap 320,280"));
    EXPECT_EQ(pop.notifyParentOnTitle, 1);
  }
}

}  // namespace
}  // namespace tovra
