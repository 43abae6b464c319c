/*
 * Types queued characters into a text field, one turn at a time. `addText` splits text into
 * characters and colours keywords, `writeStart` opens the run, and `writeLoop` counts its own
 * calls until `takeCharacter` may take the next one. Lines are broken by measuring them in a twin
 * field, and `display` then rebuilds the whole field from the stored lines.
 */
#include "game/toolkit/TextWrite.h"

#include <algorithm>
#include <cmath>

#include "game/shell/Main.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace tovra {

namespace {

using enum TextWrite::Process;

/// Stands for a line break among the characters.
const std::string kBreak = "Θ";
/// Is written to learn the field's markup and its number of lines.
const std::string kProbe = "あ";
constexpr double kRightMargin = 3;
constexpr double kEndWaitSeconds = 0.2;

}  // namespace

std::string TextWrite::Character::markup() const {
  if (color.empty()) return text;
  const std::string sizeAttribute = size > 0 ? " SIZE=\"" + std::to_string(size) + "\"" : "";
  return "<FONT COLOR=\"" + color + "\"" + sizeAttribute + ">" + text + "</FONT>";
}

TextWrite::TextWrite(rt::TextField& field)
    : targetTextField_(&field),
      duumyTextField_(std::make_shared<rt::TextField>()),
      defFontSize_(field.format().size) {
  setOwariMachi(kEndWaitSeconds);
  field.setWordWrap(false);

  rt::TextField& twin = *duumyTextField_;
  twin.setFormat(field.format());
  twin.setBoxSize(field.boxWidth(), field.boxHeight());
  // The markup that the twin puts around the probe becomes the shell of each later display and
  // measurement, so both carry the field's format.
  twin.setHtmlText(kProbe);
  const std::string markup = twin.htmlText();
  const std::size_t probeAt = markup.rfind(kProbe);
  tagStart_ = markup.substr(0, probeAt);
  tagEnd_ = markup.substr(probeAt + kProbe.size());

  // Adds probe lines until they are too high for the box. If three fit, the fourth ends the loop
  // with `lineMax_` at 3; it never falls below its initial 1.
  for (std::string lines = kProbe;; ++lineMax_) {
    lines += "\n" + kProbe;
    twin.setText(lines);
    if (twin.textHeight() > twin.boxHeight()) break;
  }
}

void TextWrite::setWriteSpeed(int frames) { defMachi_ = std::max(frames, 1); }

void TextWrite::setFontSize(int size) {
  constexpr std::string_view kSize = "SIZE=\"";
  fontSize_ = size;
  for (std::size_t at = tagStart_.find(kSize); at != std::string::npos; at = tagStart_.find(kSize, at)) {
    at += kSize.size();
    tagStart_.replace(at, tagStart_.find('"', at) - at, std::to_string(size));
  }
}

void TextWrite::setColor(std::string_view keyword, std::string_view color, int size) {
  std::vector<std::string> characters = rt::utf8::split(keyword);
  if (characters.empty() || std::ranges::count(keywords_, characters, &Keyword::characters) > 0) return;
  keywords_.push_back({std::move(characters), std::string(color), size});
}

void TextWrite::setMachi(const std::string& character, int frames) {
  machiArray_[character] = std::max(frames, 0);
}

void TextWrite::setMachiNoDisp(const std::string& character, int frames) {
  machiDummyArray_[character] = std::max(frames, 0);
}

void TextWrite::setOwariMachi(double seconds) {
  delayMax_ = static_cast<int>(std::lround(game().fps * seconds));
}

void TextWrite::clearText() {
  if (targetTextField_) targetTextField_->setText("");
  retArray_.clear();
  lineArray_.clear();
  mojiCnt_ = 0;
  kaiCnt_ = 0;
  delayCnt_ = 0;
  state_ = State::Idle;
}

void TextWrite::addText(std::string_view text, bool isKaigyo) {
  const std::size_t first = retArray_.size();
  if (isKaigyo && first > 0) retArray_.push_back({kBreak});
  std::string previous;
  for (const std::string& character : rt::utf8::split(text)) {
    const bool lineBreak = character == "\n" || character == "\r";
    // A carriage return with a line feed after it makes one break, but two line feeds make two.
    if (previous != "\r" || character != "\n") retArray_.push_back({lineBreak ? kBreak : character});
    previous = character;
  }
  // The search begins at the new text, so a keyword split between two calls stays plain. Where
  // keywords overlap, the one set later wins.
  for (const Keyword& keyword : keywords_) {
    for (std::size_t at = first; at < retArray_.size(); ++at) markKeyword(keyword, at);
  }
}

/// Colours the keyword if it starts at `first`. Wait marks may stand between its characters.
void TextWrite::markKeyword(const Keyword& keyword, std::size_t first) {
  std::vector<Character*> match;
  for (std::size_t at = first; match.size() < keyword.characters.size(); ++at) {
    if (at == retArray_.size()) return;
    Character& character = retArray_[at];
    // A mark is skipped only after the first match, so a match always begins on the keyword's own
    // first character.
    if (!match.empty() && machiDummyArray_.contains(character.text)) continue;
    if (character.text != keyword.characters[match.size()]) return;
    match.push_back(&character);
  }
  for (Character* character : match) {
    character->color = keyword.color;
    character->size = keyword.size;
  }
}

void TextWrite::writeStart() {
  if (isStart()) return;
  // A full counter lets the first `writeLoop` take a character without waiting.
  machiCnt_ = machiMax_ = defMachi_;
  state_ = State::Writing;
}

TextWrite::Process TextWrite::writeLoop() {
  if (pauseFlg_ || !isStart()) return PROCESS_NOT_STARTED;
  if (isEndDelay()) {
    // With `delayMax_` at 6, five calls still report the wait and the sixth reports the end.
    if (++delayCnt_ < delayMax_) return PROCESS_WAIT_AFTER_OUTPUT;
    state_ = State::Idle;
    return PROCESS_OUTPUT_END;
  }
  while (mojiCnt_ < retArray_.size()) {
    if (++machiCnt_ < machiMax_) return PROCESS_OUTPUTTING;
    machiCnt_ = 0;
    // After a wait mark the loop counts on in the same call. Speed 1 and a mark of 10 make
    // `machiMax_` 11, and this call is the first of them, so the next character comes 10 calls
    // later.
    if (takeCharacter()) return PROCESS_OUTPUTTING;
  }
  state_ = State::EndWait;
  return PROCESS_WAIT_AFTER_OUTPUT;
}

/// False if the turn was not used up: by a wait mark, or by a character that must go on the next line.
bool TextWrite::takeCharacter() {
  const Character& character = retArray_[mojiCnt_];
  if (character.text == kBreak) {
    takeBreak();
  } else if (const auto mark = machiDummyArray_.find(character.text); mark != machiDummyArray_.end()) {
    machiMax_ = defMachi_ + mark->second;
    ++mojiCnt_;
    return false;
  } else if (!place(character)) {
    return false;
  }
  ++mojiCnt_;
  display();
  return true;
}

void TextWrite::takeBreak() {
  // Replaces the normal wait instead of adding to it: at 0 the next character comes on the next
  // call, whatever the speed.
  machiMax_ = kaiMachiCnt_;
  kaiCnt_ = 0;
  // A character opens its own line, so only a break followed by another needs an empty one: A,
  // break, break, B gives A, an empty line and B.
  if (mojiCnt_ + 1 < retArray_.size() && retArray_[mojiCnt_ + 1].text == kBreak) lineArray_.emplace_back();
}

bool TextWrite::place(const Character& character) {
  const std::string markup = character.markup();
  // The first character of a line is placed however wide it is: no other line would have more room.
  if (kaiCnt_ == 0) {
    openLine();
  } else {
    duumyTextField_->setHtmlText(tagStart_ + lineArray_.back() + markup + tagEnd_);
    if (duumyTextField_->textWidth() > duumyTextField_->boxWidth() - kRightMargin) {
      // The character stays in the queue. With the count at 0 the next try opens a line and must
      // succeed, so the loop cannot stall.
      kaiCnt_ = 0;
      return false;
    }
  }
  lineArray_.back() += markup;
  ++kaiCnt_;
  const auto wait = machiArray_.find(character.text);
  machiMax_ = defMachi_ + (wait == machiArray_.end() ? 0 : wait->second);
  return true;
}

void TextWrite::openLine() {
  if (lineArray_.size() >= lineMax_) {
    lineArray_.erase(lineArray_.begin());
    lineArray_.resize(lineMax_ - 1);
  }
  lineArray_.emplace_back();
}

void TextWrite::display() {
  if (allWriteFlg_ || !targetTextField_) return;
  std::string markup = tagStart_;
  for (std::size_t i = 0; i < lineArray_.size(); ++i) markup += (i > 0 ? "<br>" : "") + lineArray_[i];
  targetTextField_->setHtmlText(markup + tagEnd_);
}

// Counts through the waits without a frame passing and sets the field once at the end. A pause has
// to stop the loop, since `writeLoop` then changes nothing and the loop would never finish.
void TextWrite::textAllWrite() {
  const std::size_t before = mojiCnt_;
  allWriteFlg_ = true;
  while (state_ == State::Writing && !pauseFlg_) writeLoop();
  allWriteFlg_ = false;
  if (mojiCnt_ != before) display();
}

std::string TextWrite::getLastChar() const {
  return mojiCnt_ < retArray_.size() ? retArray_[mojiCnt_].text : "";
}

void TextWrite::_remove() {
  // `clearText` must run before this, while it can still reach the field.
  clearText();
  targetTextField_ = nullptr;
}

}  // namespace tovra
