/*
 * Checks a text field's markup, measuring and editing without an app or stage, then what the fonts
 * cover.
 */
#include <gtest/gtest.h>

#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace rt {
namespace {

TEST(TextField, MarkupReadsBackAndSurvivesBeingSetAgain) {
  TextField field;
  field.setHtmlText("あ<font color='#a34240' size=30>&lt;い<br>う</font><b>え</b> 1 < 2");
  EXPECT_EQ(field.text(), "あ<い\nうえ 1 < 2");
  const std::string html = field.htmlText();
  EXPECT_NE(html.find(R"(SIZE="30" COLOR="#A34240">&lt;い</FONT></P>)"), std::string::npos) << html;
  field.setHtmlText(html);
  EXPECT_EQ(field.htmlText(), html);
}

TEST(TextField, MeasuresWrapsAndGrowsOffTheTree) {
  TextField field;
  field.setFormat({.size = 20, .leading = 5});
  field.setAutoSize(true);
  field.setText("あいうえお");
  EXPECT_NEAR(field.width(), 5 * 20 + 4, 0.1);
  field.setBoxSize(50, 10);
  field.setWordWrap(true);
  // A box 50 wide takes two characters of 20 to a line, so five make lines of 2, 2 and 1.
  EXPECT_EQ(field.numLines(), 3);
  EXPECT_EQ(field.textHeight(), 3 * 25 + 2 * 5);
  field.setText("\xFF\xE3");
  EXPECT_GT(field.textWidth(), 0);
}

TEST(TextField, EditingCountsCharacters) {
  TextField field;
  field.type("x");
  field.setEditable(true);
  field.setMaxChars(3);
  // The newline is dropped and the limit counts characters, so あ, b and う fill it and え is left
  // out.
  field.type("あ\nbうえ");
  EXPECT_EQ(field.text(), "あbう");
  field.backspace();
  EXPECT_EQ(field.text(), "あb");
  // A lead byte without its followers counts as one character.
  EXPECT_EQ(utf8::length("あ\xE3z"), 3);
}

TEST(Fonts, NameTheGlyphsThatTheyLack) {
  EXPECT_NO_THROW(requireFonts());
  EXPECT_EQ(missingGlyphs("記憶の\nカケラ🐈"), "🐈");
}

}  // namespace
}  // namespace rt
