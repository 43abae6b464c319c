/*
 * Checks how conversations run: finding a section by its tag, writing a row bit by bit, delays,
 * auto and fast forward, and the commands that rows carry in their tag column. Tests of the story
 * stop at its first row through `tell`; tests of talks enter the puzzle of stage 3 and tap the
 * talker, whose sections come in turn. Items, views and flags are checked both during a talk and
 * after it, since some take effect only at its end.
 */
#include "PlayTest.h"
#include "game/pop/KakudaiPop.h"
#include "game/scene/play/ConversationWindow.h"
#include "game/scene/play/Scenario.h"
#include "runtime/text/TextField.h"

namespace tovra::test {
namespace {

using ::testing::HasSubstr;

TEST(ScenarioTest, ASectionRunsFromTheFirstRowThatContainsItsTag) {
  const std::vector<ScenarioRow> rows = {{"talk_1_10", "a", "ten"},
                                         {"end", "+", "+"},
                                         {"SE_X,talk_1_1", "a", "one"},
                                         {"end", "+", "+"},
                                         {"talk_2_1", "a", "open"},
                                         {"+", "a", "ended"},
                                         {"+", "+", "+"}};
  // The match is by substring, so talk_1_1 finds talk_1_10 first, and the later row with the exact
  // tag is not reached. The "end" row is left out of the section, hence a size of 1.
  EXPECT_EQ(findSection(rows, "talk_1_1").front().text, "ten");
  EXPECT_EQ(findSection(rows, "talk_1_1").size(), 1u);
  EXPECT_EQ(findSection(rows, "talk_2_1").size(), 2u) << "without an end, the stage's last row ends it";
  EXPECT_TRUE(findSection(rows, "talk_0_1").empty());
}

class ConversationTest : public PlayTest {
 protected:
  static constexpr char kTapText[] = "press 320,860\n release\n wait 1";

  /// Stops at the first row of the story.
  void tell(const std::string& rows) {
    // The story is closed here, so callers leave out its "end".
    launchWith(rows + "\n end");
    play("stage 3");
  }
  ConversationWindow& window() { return scene().screen().window; }
  std::string shown() { return window().field("txt_body").text(); }
  int framesUntilShown(const std::string& text) {
    int count = -1;
    return runUntil([&] { return ++count, shown() == text; }) ? count : -1;
  }
};

TEST_F(ConversationTest, ATapCompletesTheRowAndTheNextGoesOn) {
  tell("scenario_1,impWord_カケラ|少年|キミのカケラは＠まだ＠\n +|空白|風がふいた。");
  // One character is written per frame, so three frames give three characters.
  frames(3);
  EXPECT_EQ(shown(), "キミの");
  play("expect-text 少年 mc_name\n expect mc_nameWaku2\n expect !mc_nameWaku1\n expect !mc_endSentence");
  play(kTapText);
  // The colour marks the word that impWord_ names in the tag column.
  EXPECT_THAT(window().field("txt_body").htmlText(), HasSubstr("#A34240"));
  play("wait 5\n expect mc_endSentence");
  EXPECT_EQ(shown(), "キミのカケラは\nまだ＠") << "only the first of each mark breaks the line";
  play(kTapText);
  EXPECT_GT(framesUntilShown("風がふいた。"), 0);
  play("expect !mc_window/mc_name");
}

TEST_F(ConversationTest, ADelayHidesTheWindowAndIgnoresTaps) {
  tell("scenario_1,delay_24|少女|あいう\n delay_0|少女|えお");
  play("expect !mc_window/mc_frame\n expect !button_auto");
  play(kTapText);
  // The tap took 3 of the 24 frames (press, release, wait 1) and did not shorten the delay, so 21
  // are left.
  EXPECT_EQ(framesUntilShown("あ"), 24 - 3);
  play("expect mc_window/mc_frame\n wait 10");
  // The three characters are written by now, so this tap goes on to the row with delay_0, which
  // keeps the window up.
  play(kTapText);
  play("expect mc_window/mc_frame\n expect button_auto");
  EXPECT_NE(shown(), "") << "a delay of 0 is none";
}

TEST_F(ConversationTest, AutoGoesOnASecondAfterEachRow) {
  tell("scenario_1|少女|あ\n +|少女|い\n +|少女|う\n +|少女|え");
  play("tap button_auto\n expect-text 少女");
  // The label reads OFF while auto is on.
  EXPECT_EQ(window().clip("button_auto").currentLabel(), "OFF");
  ASSERT_GT(framesUntilShown("い"), 0);
  ASSERT_TRUE(runUntil([&] { return !window().isWriteStart(); }));
  // The count starts once the row is fully written; the 24 frames from there are the second that
  // auto waits.
  EXPECT_EQ(framesUntilShown(""), 24);
  play("tap mc_footer/button_log");
  EXPECT_FALSE(window().isAuto());
}

TEST_F(ConversationTest, FastForwardRunsToTheEndAndExcludesAuto) {
  std::string rows = "scenario_1|少女|はじめ";
  for (int i = 0; i < 10; ++i) rows += "\n +|少女|とてもながくて、よむのにじかんがかかる";
  tell(rows);
  // Taps on the window just under the two buttons' drawings move the talk on and switch nothing.
  play("wait 60\n tap 590,800\n tap 460,800");
  EXPECT_FALSE(window().isHayaokuri());
  EXPECT_FALSE(window().isAuto());
  play("tap button_auto\n tap button_hayaokuri");
  EXPECT_FALSE(window().isAuto());
  // The ten long rows hold 190 characters, which at one a frame could not be written within 80
  // frames, so the upper bound tells fast forward from plain writing.
  EXPECT_THAT(framesUntil(STAT_FADE_IN), ::testing::AllOf(::testing::Gt(40), ::testing::Lt(80)));
  EXPECT_FALSE(window().isHayaokuri());
}

TEST_F(ConversationTest, ASpeedChosenInTheMenuHoldsFromTheNextRow) {
  tell("scenario_1,write_speed_30|少女|あいう\n write_speed_30|少女|かきく");
  play("tap button_menu\n tap mc_writeSpeedButton3\n tap MenuPop/mc_closeButton");
  EXPECT_NE(shown(), "あいう");
  play(kTapText);
  frames(6);
  play(kTapText);
  // The whole row stands right after the tap although it carries write_speed_30 itself, so the
  // choice made in the menu wins over the row.
  EXPECT_EQ(shown(), "かきく");
}

TEST_F(ConversationTest, ARowWaitsForItsFadeAndSoDoesItsSoundAndItsLogLine) {
  tell("scenario_1,fade_disp_1_2,SE_CAT|少年|あ");
  // The fade outlasts these 50 frames, and the window, the sound and the log line wait for it
  // together.
  play("wait 50\n expect !mc_window\n expect-sound !SE_CAT");
  EXPECT_EQ(play("transcript"), "");
  play("until mc_window 12\n expect !mc_client1_1");
  EXPECT_EQ(play("transcript"), "【少年】あ\n");
}

TEST_F(ConversationTest, ItemRowsNeverHangATalk) {
  enterPuzzle(R"(talk_1_1,item_1
                 item_2
                 end
                 talk_1_2|少年|これと
                 itemUse_1
                 item_3
                 +|少年|とりかえよう
                 end)");
  // Neither row has text, so one tap runs through both and fills two slots. The pop-ups come one
  // at a time, the second after the first is closed.
  play("tap mc_client1HitArea\n expect-item 1 2");
  EXPECT_EQ(scene().sceneStat(), STAT_OPENING_BOX);
  play("until ITEM_BARE3_1 48\n tap ItemPop/button_close\n until ITEM_BARE3_2 48");
  play("tap ItemPop/button_close\n tap mc_client1HitArea\n talk talk_1_2\n expect-item 2 3");
  EXPECT_EQ(play("transcript"), "【少年】これと\n【少年】とりかえよう\n");
}

TEST_F(ConversationTest, BadNumbersAreIgnored) {
  // The bare stage has two views and ten items, so kakudaiFlg_9, SKY_ITEMGET_12 and item_11 point
  // past the end; item_x has no number, and 0 is what an empty slot holds.
  enterPuzzle(R"(talk_1_1,fade_disp_7_1,kakudaiFlg_9|少年|あ
                 fade_hide_1,host_hide_99,SKY_ITEMGET_12|少年|い
                 item_11
                 item_x
                 itemUse_0
                 end)");
  play("tap mc_client1HitArea\n talk\n wait 2\n expect-item none\n expect !ItemPop\n expect !KakudaiPop");
  EXPECT_EQ(scene().pops().openList().totalPopNum(), 0);
}

TEST_F(ConversationTest, ATalkHeardAgainIsNotLoggedAgain) {
  enterPuzzle("talk_1_1|少年|ひとつ\n end\n talk_1_2|少年|ふたつ");  // the last lacks its end
  play("tap mc_client1HitArea\n talk talk_1_1");
  // There is no third section, so the second round plays talk_1_2 again, and its row still stands
  // once in the log.
  for (int i = 0; i < 2; ++i) play("tap mc_client1HitArea\n talk talk_1_2");
  EXPECT_EQ(play("transcript"), "【少年】ひとつ\n【少年】ふたつ\n");
}

TEST_F(ConversationTest, RelaysWaitForTheEndOfATalk) {
  enterPuzzle(R"(scenario_1,kakudaiFlg_2|少年|あ
                 end
                 talk_1_1,gimmicStart_,key_get_3,BIRTHDAY_CUT,MATURI_RESTART,MATURI_CLEAR,SKY_ITEMGET_4|少年|い
                 end)");
  // A lambda, so that the flags are read afresh during the talk and after it.
  const auto live = [&] {
    return Items{pro().notifyGimmicStart, pro().BIRTHDAY_CAKE_CUT, pro().MATURI_RESTART, pro().MATURI_CLEAR,
                 pro().SKY_KIP_FLG};
  };
  play("tap mc_client1HitArea\n expect !KakudaiPop");
  // The number of key_get_ is passed on during the talk, unlike the five flags below.
  EXPECT_EQ(pro().notifyStageGetItem, 3);
  // Round brackets make five zeros; braces would make the two numbers 5 and 0.
  EXPECT_EQ(live(), Items(5, 0));
  play("talk\n expect-item 4\n expect !ItemPop");
  EXPECT_EQ(live(), Items(5, 1));
  // View 2 was asked for in scenario_1, not in this talk, and opens once the talk is over.
  EXPECT_EQ(scene().pops().kakudaiPop.shownViewNo(), 2);
}

TEST_F(ConversationTest, AChangeOfLayoutGoesThroughBlack) {
  enterPuzzle("talk_1_1,nazotoki_change|少年|あ\n end");
  play("tap mc_client1HitArea\n talk");
  EXPECT_EQ(scene().sceneStat(), STAT_FADE_IN);
  // The scene must come back from the fade to the state it also has after an ordinary talk.
  EXPECT_GT(framesUntil(STAT_OPENING_BOX), 0);
}

}  // namespace
}  // namespace tovra::test
