/*
 * Checks how a text writer fills a small field, one step at a time or all at once. The fixture
 * starts the app, sizes the field and builds the writer on it. begin() then clears the writer,
 * queues the text and starts it, after which a test calls writeLoop() until isStart() turns false,
 * or textAllWrite() once. What counts is the text or markup left in the field.
 */
#include "game/toolkit/TextWrite.h"
#include "runtime/text/TextField.h"
#include "support/ShellTest.h"

namespace tovra::test {
namespace {

/// The field holds three lines of four characters.
class TextWriteTest : public ShellTest {
 protected:
  TextWriteTest() {
    start();
    field->setBoxSize(104, 100);
    writer.emplace(*field);
  }
  void begin(std::string_view text) {
    writer->clearText();
    writer->addText(text);
    writer->writeStart();
  }

  std::shared_ptr<rt::TextField> field = std::make_shared<rt::TextField>();
  std::optional<TextWrite> writer;
};

TEST_F(TextWriteTest, LaysOutTheSameTypedOrAllAtOnce) {
  // A fifth character wraps, a leading break vanishes and \r\n counts as one break. Five lines
  // scroll down to the last three.
  const std::pair<const char*, const char*> cases[] = {{"あいうえおか", "あいうえ\nおか"},
                                                       {"あ\r\nい", "あ\nい"},
                                                       {"あ\n\nい", "あ\n\nい"},
                                                       {"\nあ", "あ"},
                                                       {"あ\nい\nう\nえおかきく", "う\nえおかき\nく"},
                                                       {"", ""}};
  for (const auto& [text, shown] : cases) {
    begin(text);
    while (writer->isStart()) writer->writeLoop();
    EXPECT_EQ(field->text(), shown);
    begin(text);
    writer->textAllWrite();
    EXPECT_EQ(field->text(), shown);
    EXPECT_TRUE(writer->isEndDelay());
  }
}

TEST_F(TextWriteTest, KeepsItsPaceAndItsEndWait) {
  writer->setWriteSpeed(2);
  begin("あいう\nえ");
  std::string codes;
  // At speed 2 a character stays for two calls. The break holds あいう for one extra call, so え
  // arrives on the eighth.
  while (writer->isStart()) {
    codes += std::to_string(static_cast<int>(writer->writeLoop()));
    log.push_back(field->text());
  }
  EXPECT_EQ(codes, "11111111222223");
  // Drops the entries logged during the end wait.
  log.resize(8);
  EXPECT_EQ(log, (Log{"あ", "あ", "あい", "あい", "あいう", "あいう", "あいう", "あいう\nえ"}));
}

TEST_F(TextWriteTest, ColoursWholeKeywordsInTheirFirstColour) {
  writer->setColor("かぎ", "#A34240");
  // A second colour for the same keyword must not replace the first.
  writer->setColor("かぎ", "#00FF00");
  begin("かぎとか");
  writer->textAllWrite();
  EXPECT_THAT(field->htmlText(), testing::ContainsRegex("#A34240[^<]*>かぎ<.*とか<"));
}

TEST_F(TextWriteTest, PlacesACharacterThatIsTooWideForAnyLine) {
  writer->setFontSize(200);
  begin("あい");
  writer->textAllWrite();
  EXPECT_EQ(field->text(), "あ\nい");
}

}  // namespace
}  // namespace tovra::test
