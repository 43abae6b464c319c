/*
 * Runs the pane's four contents, of which changeContent shows one after hiding the rest. Button
 * taps are taken in play_loop, which turns them into reports for the scene or into actions on the
 * memo. Log text gathers in _logStr and reaches its field only when the log is shown. Unlock
 * states are read from the save data at each showing, so releaseHint and releaseAnswer store the
 * state first and then show the current content again.
 */
#include "game/pop/NotePop.h"

#include <algorithm>
#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/pop/DrawAreaMC.h"
#include "game/pop/HintTab.h"
#include "game/scene/play/Scenario.h"
#include "game/shell/Main.h"
#include "game/toolkit/Tutility.h"
#include "runtime/display/Bitmap.h"

namespace tovra {
namespace {

constexpr int kSeparatorLength = 46;
/// The memo lets the puzzle show through, so that it can be traced.
constexpr double kMemoGroundAlpha = 0.4;
constexpr double kToggleEasing = 0.5;

std::string coloured(const std::string& text, const std::string& colour) {
  return "<font color='" + colour + "'>" + text + "</font>";
}

/// Colours the first `word` of the text itself, passing over the markup that earlier words have left.
void highlight(std::string& html, const std::string& word) {
  // A hit whose nearest bracket to the left is '<' lies inside a tag and is passed over. With the
  // word "font" in "<font color='C'>key</font> font", the hits in the opening and closing tags are
  // skipped and the last one is coloured.
  for (auto at = html.find(word); at != html.npos; at = html.find(word, at + 1)) {
    const auto bracket = html.find_last_of("<>", at);
    if (bracket != html.npos && html[bracket] == '<') continue;
    html.replace(at, word.size(), coloured(word, Tables::IMP_LOG_COLOR));
    return;
  }
}

std::string markUp(std::string text, std::string_view tags) {
  for (const std::string_view tag : tagsOf(tags)) {
    const auto word = valueAfter(tag, Tables::TAG_IMP_WORD);
    // find matches an empty word at any position, which would put an empty font element into the
    // text.
    if (word && !word->empty()) highlight(text, *word);
  }
  if (const auto at = text.find(Tables::NEWLINE_CHARACTOR_HANKAKU); at != text.npos) text[at] = '\n';
  return text;
}

std::vector<std::string> answerPictures(const std::string& stageTag) {
  const std::string name = "BMP_ANSER_" + stageTag;
  for (const char* twoPages : {"SAKURA", "BIRTHDAY", "HAND", "SKY"}) {
    // For "SKY" this gives "BMP_ANSER_SKY_1" and "BMP_ANSER_SKY_2", which noteInit stacks in this
    // order.
    if (stageTag == twoPages) return {name + "_1", name + "_2"};
  }
  return {name};
}

ScrollPane paneOf(const rt::Clip& note, const std::string& stem) {
  return {note.clip(stem + "Container"), note.clip(stem + "Mask"), note.clip(stem + "Bar"),
          note.clip(stem + "Circle")};
}

}  // namespace

RT_CLIP_CLASS(NotePop);

// The stage is read once and stays fixed for the pane's life. The order of the members in the
// class matters: note comes before drawArea, log and answer, and stageNo before stageTag, because
// the later ones are built from the earlier.
NotePop::NotePop(const rt::Layout& layout)
    : BasePop(layout),
      drawArea(note.child<DrawAreaMC>("mc_drawArea")),
      log(paneOf(note, "mc_log")),
      answer(paneOf(note, "mc_anser")),
      stageNo(main.saveDataManager->stageSelectNo()),
      stageTag(main.dataTable->getStageTag(stageNo)) {
  haikeiMC = &note.clip("mc_haikei");
  note.setPosition(0, main.pro->dispCorrectionY);

  addButton(note.clip("button_memoClear"), BUTTON_MEMO_CLEAR);
  addTap(toolToggle, BUTTON_MEMO_TOOL_CHANGE);
  drawArea.setBrushBmd("MEMO_BRUSH");
  drawArea.setEraserBmd("MEMO_KESIGOMU");

  for (int hintNo = 1; hintNo <= HINT_MAX; ++hintNo) setUpHint(hintNo);
  makeButton(answerButton, [this] {
    // The button switches itself off, so a second tap cannot ask for another video until
    // AnsButtonAlive.
    answerButton.setInputEnabled(false);
    buttonFlg = BUTTON_AD_ANS_VIEW;
  });
  hideContents();
}

void NotePop::setUpHint(int hintNo) {
  HintTab& tab = hintTab(hintNo);
  tab.start();
  // The layout holds HINT_MAX tabs; those beyond the stage's own number are hidden and get no
  // text.
  tab.setVisible(hintNo <= hintCount());
  if (tab.visible()) {
    tab.setHintTitle(stageNo, hintNo);
    tab.setHintText(stageNo, hintNo);
  }
  makeButton(tab.adButton, [this, hintNo] {
    hintTab(hintNo).adButton.setInputEnabled(false);
    // Stored at the tap, before play_loop raises notifyParentHintAdView, so the scene finds the
    // number ready when it sees the report.
    notifuyParentHitTabClick = hintNo;
    buttonFlg = BUTTON_AD_HINT_VIEW;
  });
}

void NotePop::noteInit(const std::string& tag) {
  emptyClip(answer.container);
  // Top edge of the next page. If the first page is 300 high, the second goes to y 300; a picture
  // that is missing adds nothing and leaves no gap.
  double top = 0;
  for (const std::string& name : answerPictures(tag)) {
    // Stages without a puzzle have no answer.
    if (!main.bitmapDataMaster->hasGameBmp(name)) continue;
    rt::Bitmap& page = addCentredBmp(answer.container, name);
    page.setY(top);
    top += page.height();
  }
}

void NotePop::remove() {
  log.remove();
  answer.remove();
  drawArea.remove();
  toggleMove.remove();
  BasePop::remove();
}

void NotePop::play_loop() {
  switch (takeButton()) {
    case BUTTON_AD_HINT_VIEW:
      notifyParentHintAdView = 1;
      break;
    case BUTTON_AD_ANS_VIEW:
      notifyParentAnsAdView = 1;
      break;
    case BUTTON_MEMO_CLEAR:
      drawArea.graphicsDelete();
      break;
    case BUTTON_MEMO_TOOL_CHANGE:
      switchTool();
      break;
  }
  log.play_loop();
  answer.play_loop();
  toggleMove.play_loop();
  drawArea.play_loop();
}

// Sliding with the footer.

void NotePop::popOpen() {
  if (!isDisp()) openDisp();
}

void NotePop::moveNotePosY(double posY) { note.setY(posY); }

void NotePop::closeEnd() {
  frameEnd();
  // Back to the lowered place that the constructor set, ready for the next slide.
  note.setPosition(0, main.pro->dispCorrectionY);
}

bool NotePop::inTransition() const {
  // The y of a fully raised pane. If the correction were 40 and the length 500, it would be -460,
  // and a shown pane at -300 would still count as moving.
  const double raisedY = main.pro->dispCorrectionY - Tables::NOTE_MOVE_LENGTH;
  return visible() && (!isDisp() || note.y() > raisedY);
}

// The four contents.

void NotePop::changeContent(NoteContent contentNo) {
  // Remembered so that an unlock can redraw the same content. The show methods below only turn
  // their own parts on, so everything has to be hidden first.
  noteContentNo = contentNo;
  hideContents();
  switch (contentNo) {
    case NoteContent::CONTENT_LOG:
      return showLog();
    case NoteContent::CONTENT_HINT:
      return showHints();
    case NoteContent::CONTENT_ANSER:
      return showAnswer();
    case NoteContent::CONTENT_MEMO:
      return setMemoVisible(true);
  }
}

void NotePop::hideContents() {
  log.hide();
  answer.hide();
  hintContainer.hide();
  answerButton.hide();
  for (const char* notice : {"mc_hintUrging", "mc_anserUrging", "mc_anserWarning"}) note.clip(notice).hide();
  // Also gives the background its full opacity back, which the memo lowers.
  setMemoVisible(false);
  toggleMove.moveAllStop();
}

void NotePop::showLog() {
  // However many rows were pushed since the last showing, the field is filled once, and not at all
  // if nothing is new.
  if (std::exchange(addLogFlg, false)) log.setLog(_logStr);
  log.show();
}

void NotePop::showHints() {
  hintContainer.show();
  for (int hintNo = 1; hintNo <= hintCount(); ++hintNo) {
    if (hintUnlocked(hintNo)) hintTab(hintNo).setHintView();
  }
  // The notice stays while a hint is still locked: with 1 of 3 unlocked it shows, with 3 of 3 it
  // does not.
  note.clip("mc_hintUrging").setVisible(unlockedHints() < hintCount());
}

void NotePop::showAnswer() {
  // Three cases: an unlocked answer is shown, a locked one is offered for a video once at least
  // one hint is unlocked, and without any hint only the warning appears.
  if (main.saveDataManager->getAnsStat(stageNo)) {
    // Without a scroll bar beside it, the picture takes the middle.
    if (!answer.overflows()) answer.container.setX(Main::stageWidth / 2);
    answer.measure();
    answer.show();
  } else if (unlockedHints() > 0) {
    answerButton.show();
    note.clip("mc_anserUrging").show();
  } else {
    note.clip("mc_anserWarning").show();
  }
}

void NotePop::setMemoVisible(bool visible) {
  for (const char* part : {"mc_drawArea", "button_memoClear", "button_memoToolChange", "mc_memoToolTab"}) {
    note.clip(part).setVisible(visible);
  }
  haikeiMC->setAlpha(visible ? kMemoGroundAlpha : 1);
}

void NotePop::switchTool() {
  // A tap during the slide is ignored, so the tool and the toggle's place cannot fall out of step.
  if (toggleMove.isMove()) return;
  drawArea.changeTool();
  playSE("SE_BUTTON");
  const bool pen = drawArea.toolFlg() == DrawAreaMC::Tool::TOOL_PEN;
  // Measured from the toggle's first position, so switching does not drift: from x 100 the
  // eraser's place is 156, and the pen's is 100 again.
  const double x = memoToolTabPosX + (pen ? 0 : MEMO_TOOL_TAB_MOVE_LENGTH);
  toggleMove.setMoveEasing(toolToggle, x, toolToggle.y(), kToggleEasing);
}

// The log.

void NotePop::pushLogTxt(const std::string& charName, const std::string& addLog, const std::string& tagStr) {
  if (charName != kNoSpeaker) {
    _logStr += coloured("【" + charName + "】", main.dataTable->getCharColorCode(charName, stageTag)) + "\n";
  }
  // Only the new row is marked up, so its important words cannot colour earlier rows. The blank
  // line sets it off from the next one.
  _logStr += markUp(addLog, tagStr) + "\n\n";
  addLogFlg = true;
}

void NotePop::startAfter() {
  _logStr += std::string(kSeparatorLength, '-') + "\n\n";
  addLogFlg = true;
}

// Hints and the answer.

HintTab& NotePop::hintTab(int hintNo) const {
  return hintContainer.child<HintTab>("note_hint_" + std::to_string(hintNo));
}

// Capped at the number of tabs, so that hintTab is not asked for one beyond HINT_MAX.
int NotePop::hintCount() const { return std::min(main.dataTable->getHintNum(stageNo), HINT_MAX); }

bool NotePop::hintUnlocked(int hintNo) const {
  // The hint's number is the index itself, so the first hint is entry 1.
  return main.saveDataManager->getHintStat(stageNo)[hintNo] != 0;
}

int NotePop::unlockedHints() const {
  int count = 0;
  // A bool adds 0 or 1: states 1, 0, 1 give 2.
  for (int hintNo = 1; hintNo <= HINT_MAX; ++hintNo) count += hintUnlocked(hintNo);
  return count;
}

void NotePop::changeEnabled(bool enabled) { Tutility::toEnabled(*this, enabled); }

void NotePop::hintButtonAlive() {
  // Switches on the buttons of all the tabs, so the caller need not say which one was tapped.
  for (int hintNo = 1; hintNo <= HINT_MAX; ++hintNo) hintTab(hintNo).adButton.setInputEnabled(true);
}

void NotePop::AnsButtonAlive() { answerButton.setInputEnabled(true); }

void NotePop::releaseHint(int hintNo) {
  main.saveDataManager->setHintKaihoFlg(stageNo, hintNo);
  // Nothing is redrawn if no content has been chosen yet; the first changeContent will read the
  // stored state.
  if (noteContentNo) changeContent(*noteContentNo);
}

void NotePop::releaseAnswer() {
  main.saveDataManager->setAnsKaihoFlg(stageNo);
  if (noteContentNo) changeContent(*noteContentNo);
}

}  // namespace tovra
