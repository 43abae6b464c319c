/*
 * Drives the notebook through its four contents: the log, the hints, the answer and the memo
 * sheet. Each test opens it raised to its upper position and switches contents with changeContent,
 * which also refreshes what is shown, so lines pushed into the log are checked after such a call.
 * Hints and answers first raise a request for an ad and open only when the test, as host, releases
 * them. What has been released outlives the pop-up, while a drawing is examined pixel by pixel.
 */
#include "game/pop/DrawAreaMC.h"
#include "game/pop/NotePop.h"
#include "game/pop/PopTest.h"
#include "runtime/display/BitmapData.h"

namespace tovra {
namespace {

class NotePopTest : public test::PopTest {
 protected:
  NotePop& openOn(NoteContent content) {
    auto& pop = host<NotePop>("NotePop", 3);
    pop.noteInit("CHARM");
    pop.popOpen();
    // The offset is negative because y grows downwards: the note has to be moved up before its
    // contents can be reached.
    pop.moveNotePosY(-Tables::NOTE_MOVE_LENGTH);
    pop.changeContent(content);
    return pop;
  }

  // Takes a point on the stage and tells whether the memo has ink there. The drawing area has its
  // origin in its middle while the bitmap counts from its corner, so half the size is added: local
  // (0, 0) is the central pixel. The top byte of a pixel is its alpha, which is zero where nothing
  // was drawn.
  bool inked(NotePop& pop, rt::Point point) {
    const auto& area = pop.clip("mc_note").child<DrawAreaMC>("mc_drawArea");
    const rt::Point local = area.globalToLocal(point);
    const rt::BitmapData& drawing = area.drawing();
    return drawing.pixel(local.x + drawing.width() / 2, local.y + drawing.height() / 2) >> 24;
  }
};

// A named speaker gets a coloured heading, while 空白 gets none. Only the first "@" becomes a line
// break, and the wide "＠" never does. Each impWord_ tag reddens the first occurrence of its word,
// and an absent or empty word changes nothing.
TEST_F(NotePopTest, MarksUpTheLog) {
  const std::string red = "<font color='#A34240'>";
  const struct {
    std::string name, text, tags, entry;
  } cases[] = {
      {"少女", "あ", "+", "<font color='#9B4240'>【少女】</font>\nあ"},
      {"空白", "あ@い@う＠え", "+", "あ\nい@う＠え"},
      {"空白", "星と星", "SE_CAT,impWord_星,impWord_月,impWord_", red + "星</font>と星"},
      // The second word also occurs in the colour code of the first.
      {"空白", "鍵は4つ", "impWord_鍵,impWord_4", red + "鍵</font>は" + red + "4</font>つ"},
  };
  auto& pop = openOn(Tables::CONTENT_LOG);
  for (const auto& [name, text, tags, entry] : cases) {
    const std::string before = pop.logStr();
    pop.pushLogTxt(name, text, tags);
    EXPECT_EQ(pop.logStr(), before + entry + "\n\n");
  }
}

TEST_F(NotePopTest, TheLogJumpsToItsEndOnlyForNewLines) {
  auto& pop = openOn(Tables::CONTENT_LOG);
  const rt::Clip& note = pop.clip("mc_note");
  const rt::Clip& lines = note.clip("mc_logContainer");
  pop.pushLogTxt("少年", "おはよう", "+");
  pop.changeContent(Tables::CONTENT_LOG);
  play("expect-text おはよう\n expect !mc_logBar");

  // Together with the first line this makes 21 entries, enough to overflow the window and bring up
  // the bar.
  for (int row = 0; row < 20; ++row) pop.pushLogTxt("少年", "おはよう", "+");
  pop.changeContent(Tables::CONTENT_LOG);
  EXPECT_NEAR(lines.globalBounds().bottom(), note.clip("mc_logMask").globalBounds().bottom(), 1);
  const double endY = lines.y();
  // Dragging down by 200 moves back to older lines. The long wait lets the movement die out, so
  // that the position noted next is final.
  play("expect mc_logBar\n drag 300,400 300,600\n wait 80");
  const double leftAt = lines.y();
  EXPECT_GT(leftAt, endY + 100);

  // No line was added in between, so returning to the log must leave the reader's place alone.
  pop.changeContent(Tables::CONTENT_MEMO);
  pop.changeContent(Tables::CONTENT_LOG);
  EXPECT_EQ(lines.y(), leftAt);
}

TEST_F(NotePopTest, AHintComesBeforeTheAnswerAndBothStayUnlocked) {
  auto& pop = openOn(Tables::CONTENT_ANSER);
  // Until a hint has been released, the answer page shows a warning and does not even offer the
  // video.
  play("expect mc_anserWarning\n expect !button_adView");

  pop.changeContent(Tables::CONTENT_HINT);
  play("expect !text_hintText\n tap note_hint_2/button_adView");
  // Reads the report and sets it back to 0 in one step, so that the next check can tell whether a
  // second tap raised it again.
  EXPECT_EQ(std::exchange(pop.notifyParentHintAdView, 0), 1);
  EXPECT_EQ(pop.notifuyParentHitTabClick, 2);
  play("tap note_hint_2/button_adView@0,0");
  EXPECT_EQ(pop.notifyParentHintAdView, 0) << "dead until the video has ended";
  pop.hintButtonAlive();
  play("tap note_hint_2/button_adView");
  pop.releaseHint(2);
  play("expect note_hint_2/text_hintText\n expect !note_hint_1/text_hintText\n expect mc_hintUrging");
  play("expect-text !@");

  pop.changeContent(Tables::CONTENT_ANSER);
  play("expect !mc_anserContainer\n tap button_adView");
  EXPECT_EQ(pop.notifyParentAnsAdView, 1);
  pop.releaseAnswer();

  // A new pop-up on the same stage finds the answer already open, so the unlocked state is not
  // kept in the pop-up itself.
  auto& again = openOn(Tables::CONTENT_ANSER);
  play("expect mc_anserContainer\n expect !mc_anserBar\n expect !button_adView");
  EXPECT_EQ(again.clip("mc_note").clip("mc_anserContainer").globalBounds().centre().x, 320);
  // Hint 2 was released through the earlier pop-up. Releasing 1 and 3 completes the set, so
  // neither a video nor an urging is left to show.
  again.releaseHint(1);
  again.releaseHint(3);
  again.changeContent(Tables::CONTENT_HINT);
  play("expect !button_adView\n expect !mc_hintUrging");
}

TEST_F(NotePopTest, AnAnswerOfTwoPagesScrollsFromTheFirstToTheSecond) {
  auto& pop = openOn(Tables::CONTENT_ANSER);
  pop.noteInit("HAND");
  pop.releaseAnswer();
  const rt::Clip& pages = pop.clip("mc_note").clip("mc_anserContainer");
  const rt::Rect window = pop.clip("mc_note").clip("mc_anserMask").globalBounds();
  play("wait 2\n expect mc_anserBar");
  // Each page is 520 high, so two make 1040, more than the window holds. The view has to start at
  // the top of the first page.
  EXPECT_EQ(pages.height(), 2 * 520);
  EXPECT_NEAR(pages.globalBounds().y, window.y, 1);
  // Two drags upwards of 500 each reach the end, where the bottom of the second page must stop at
  // the window's edge and not run past it.
  play("repeat 2 drag 320,900 320,400\n wait 48");
  EXPECT_NEAR(pages.globalBounds().bottom(), window.bottom(), 1);
}

TEST_F(NotePopTest, TheMemoDrawsUnbrokenStrokesThatDoNotJoin) {
  auto& pop = openOn(Tables::CONTENT_MEMO);
  play("press 100,400\n move 300,500\n wait 1\n release");
  // The pointer made a single jump, so every point between has to be filled in. The line falls by
  // half a unit per step: at x = 200 the ink must lie at y = 450.
  for (double x = 100; x <= 300; ++x) ASSERT_TRUE(inked(pop, {x, 400 + (x - 100) / 2})) << x;

  click({500, 500});
  EXPECT_TRUE(inked(pop, {500, 500}));
  // (400, 500) lies halfway between the end of the first stroke and the new dot, so ink there
  // would mean that the two had been joined.
  EXPECT_FALSE(inked(pop, {400, 500}));

  play("press 100,800\n move 100,100\n move 200,800\n wait 2\n release");
  EXPECT_FALSE(inked(pop, {200, 800})) << "leaving the sheet ends the stroke";

  // The eraser hits the middle of the first stroke and must leave its start at (100, 400).
  // Clearing the sheet then removes that too.
  play("tap button_memoToolChange\n tap 200,450");
  EXPECT_FALSE(inked(pop, {200, 450}));
  EXPECT_TRUE(inked(pop, {100, 400}));
  play("tap button_memoClear");
  EXPECT_FALSE(inked(pop, {100, 400}));
}

}  // namespace
}  // namespace tovra
