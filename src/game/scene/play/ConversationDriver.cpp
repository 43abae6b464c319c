/*
 * Walks one section of the stage's scenario at a time as a shrinking span whose front is the row
 * on show. play_loop() steps the stage and the overlay first, then the window, and turns a tap or
 * fast-forward into either finishing the typing or moving on. conversationNext() carries out
 * command rows until it meets one to speak; if tags have set something moving,
 * conversationDelayFlg_ holds that row back until stageHoldsRow() finds the motion over. When the
 * span is empty, finish() tidies up and calls onEnd_, which can happen inside start().
 */
#include "game/scene/play/ConversationDriver.h"

#include <utility>

#include "game/data/Pro.h"
#include "game/pop/ItemPop.h"
#include "game/pop/KakudaiPop.h"
#include "game/pop/NotePop.h"
#include "game/puzzle/STAGE_BASE.h"
#include "game/scene/play/AfterMC.h"
#include "game/scene/play/ConversationWindow.h"
#include "game/scene/play/ItemWakuManager.h"
#include "game/scene/play/PlayPops.h"
#include "game/scene/play/PlayScreen.h"
#include "game/scene/play/Scenario.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "runtime/core/Numbers.h"

namespace tovra {

void ConversationDriver::start(std::string sectionTag) {
  sectionTag_ = std::move(sectionTag);
  // rows_ is a view into stageScenarios_, so load() must not replace the rows while a section
  // runs.
  rows_ = findSection(stageScenarios_, sectionTag_);
  conversationNext();
}

void ConversationDriver::play_loop() {
  if (stageHoldsRow()) return;
  ConversationWindow& window = screen_.window;
  window.play_loop();

  // Taken before the running() test, so a tap made while no section runs is dropped and cannot act
  // on the next talk.
  const bool tapped = std::exchange(window.tapFlg, 0);
  if (!running()) return;
  // Fast-forward needs no tap: a row still being typed is completed in one frame and left in a
  // later one. Without it a tap is needed, and one made during the row's own delay is dropped.
  if (window.isHayaokuri()) {
    if (tapped) stopSE("SE_BUTTON");
  } else if (tapped && !window.isDelay()) {
    window.tapReceipt();
  } else {
    return;
  }
  if (window.isWriteStart()) return window.textAllWrite();
  conversationContinuationCheck();
}

bool ConversationDriver::stageHoldsRow() {
  STAGE_BASE& stage = *screen_.stage;
  // The || steps the fade back just when the fade to the picture is not running. The stage is
  // stepped whether or not a row is held, so its motion goes on under a row on show.
  stage.afterAnimLoop(screen_.after.afterAnimLoopDisp() || screen_.after.afterAnimLoopHide());
  const bool animating = stage.play_loop();
  if (!conversationDelayFlg_) return false;
  if (animating || stage.clientExitFlg() || stage.clientDelayFlg()) return true;
  conversationDelayFlg_ = false;
  startRow();
  return false;
}

void ConversationDriver::conversationContinuationCheck() {
  // play_loop() has checked that a row is left; subspan(1) of an empty span would be undefined.
  rows_ = rows_.subspan(1);
  // Auto's own tap leaves isAuto() true and so is silent, while a player's tap has already
  // switched both modes off and is heard. With no row left, finish() plays the sound instead.
  if (running() && !screen_.window.isHayaokuri() && !screen_.window.isAuto()) playSE("SE_BUTTON");
  conversationNext();
}

void ConversationDriver::conversationNext() {
  // Rows that give or take an item are carried out, and never shown.
  itemShown_ = false;
  while (running() && applyTags(rows_.front())) rows_ = rows_.subspan(1);
  if (!running()) return finish();

  const ScenarioRow& row = rows_.front();
  // The loop's last applyTags() call was for this very row, so its size, speed, colours and delay
  // are set before the text goes in.
  screen_.window.writeSet(row.name, row.text);
  if (conversationDelayFlg_) return screen_.window.hide();
  startRow();
}

// The log takes a row as it is shown, not while the stage still holds it back.
void ConversationDriver::startRow() {
  const ScenarioRow& row = rows_.front();
  if (!talkAlreadyReads_.contains(sectionTag_)) pops_.notePop.pushLogTxt(row.name, row.text, row.tag);
  screen_.window.writeStart();
}

void ConversationDriver::finish() {
  talkAlreadyReads_.insert(sectionTag_);
  conversationDelayFlg_ = false;
  screen_.window.closeWindow();
  playSE("SE_BUTTON");
  screen_.window.stopModes();
  pops_.kakudaiPop.restAfterTalk();
  pops_.itemPop.restAfterTalk();
  // Comes last because the callback may start another section, whose state the clearing up above
  // would otherwise undo.
  onEnd_();
}

// True for a command row.
bool ConversationDriver::applyTags(const ScenarioRow& row) {
  screen_.window.resetWriteConfig();
  bool commandRow = false;
  for (const std::string_view item : tagsOf(row.tag)) {
    screen_.window.tagSet(item);
    // With |= each item is still carried out after one has made this a command row, where || would
    // skip the rest.
    commandRow |= checkScenarioTag(item);
  }
  return commandRow;
}

// Tags match anywhere in an item, so the order of the tests matters.
bool ConversationDriver::checkScenarioTag(std::string_view item) {
  if (const auto used = valueAfter(item, Tables::TAG_USE_ITEM)) {
    screen_.slots.useItemNo(rt::toInt(*used));
    return true;
  }
  if (valueAfter(item, Tables::TAG_DARK_START)) {
    screen_.stage->startDarkMask();
    if (screen_.stageNo != Pro::STAGE_ED_BAD) playSE("SE_NOISE_MIS");
    return false;
  }
  if (const auto gained = valueAfter(item, Tables::TAG_ITEM)) {
    const int itemNo = rt::toInt(*gained);
    // With items 3 and 5 in one run of command rows, 3 opens the pop-up and 5 is queued. If 3 is
    // not held after the call, itemShown_ stays false and 5 is shown in its own right.
    itemShown_ ? pops_.gainAndQueueItem(itemNo) : pops_.gainAndShowItem(itemNo);
    itemShown_ |= screen_.hasItem(itemNo);
    return true;
  }
  if (startStageMotion(item)) {
    conversationDelayFlg_ = true;
  } else {
    setStageFlags(item);
  }
  return false;
}

// True if the item is a tag whose motion the row has to wait for.
bool ConversationDriver::startStageMotion(std::string_view item) {
  STAGE_BASE& stage = *screen_.stage;
  std::optional<std::string> value;
  // Keeps the matched value for the branch that uses it. The chain stops at its first match, so
  // value ends up empty just when no tag fitted.
  const auto is = [&](std::string_view tag) { return (value = valueAfter(item, tag)).has_value(); };

  if (is(Tables::TAG_EXIT)) {
    stage.startClientExit();
  } else if (is(Tables::TAG_FADE_DISP)) {
    stage.clientFadeDisp(*value);
  } else if (is(Tables::TAG_FADE_HIDE)) {
    stage.clientFadeHide(*value);
  } else if (is(Tables::TAG_HOST_FADE_HIDE)) {
    stage.hostFadeHide(*value);
  } else if (is(Tables::TAG_HOST_FADE_DISP)) {
    stage.hostFadeDelayDisp(*value);
  } else if (is(Tables::TAG_FADE_DELAYDISP)) {
    stage.clientFadeDelayDisp(*value);
  } else if (is(Tables::TAG_AFTER_FADE_DISP)) {
    screen_.after.afterBackGroundFadeDisp();
  } else if (is(Tables::TAG_AFTER_FADE_HIDE)) {
    screen_.after.afterBackGroundFadeHide();
  } else if (is(Tables::TAG_KAKERA_FALL)) {
    stage.kakeraAnimStart();
  }
  return value.has_value();
}

// Most of these wait in `Pro` for the end of the talk, when the scene passes them on.
void ConversationDriver::setStageFlags(std::string_view item) {
  Pro& pro = *game().pro;
  if (valueAfter(item, Tables::TAG_NAZOTOKI_SCENE_CHANGE)) {
    pro.notifyStageChange = 1;
    return;
  }
  if (const auto view = valueAfter(item, Tables::TAG_KAKUDAI_FLG))
    pro.notifyKakudaiDispFlg = rt::toInt(*view);
  // This test and the one before it stand outside the chain below, so one item can set both flags
  // and still carry one of the chain's tags.
  if (valueAfter(item, Tables::TAG_GIMMIC_FLG)) pro.notifyGimmicStartFlg = 1;

  if (valueAfter(item, Tables::TAG_LAST_ANIM)) {
    screen_.stage->lastAnimStart();
  } else if (const auto key = valueAfter(item, Tables::TAG_KEY_ITEM)) {
    pro.notifyStageGetItem = rt::toInt(*key);
  } else if (valueAfter(item, Tables::TAG_BIRTHDAY_CAKE_FLG)) {
    pro.BIRTHDAY_CAKE_CUT_FLG = 1;
  } else if (valueAfter(item, Tables::TAG_MATURI_RESTART_FLG)) {
    pro.MATURI_RESTART_FLG = 1;
  } else if (valueAfter(item, Tables::TAG_MATURI_CLEAR_FLG)) {
    pro.MATURI_CLEAR_FLG = 1;
  } else if (const auto ticket = valueAfter(item, Tables::TAG_SKY_ITEM)) {
    pro.SKY_KIP_DELAYFLG = rt::toInt(*ticket);
  }
}

void ConversationDriver::skipLogStory() { pushPassedLog(TAG_SCENARIO_1); }

void ConversationDriver::skipLogGimic() {
  const auto pushTalks = [this](const char* prefix, int count) {
    // Talks are numbered from 1: a count of 2 logs the prefix with 1 and with 2, and a count of 0
    // logs none.
    for (int n = 1; n <= count; ++n) pushPassedLog(prefix + std::to_string(n));
  };
  pushPassedLog(TAG_SCENARIO_1);
  pushTalks(TAG_SCENARIO_CLIENT1_TALK, screen_.stage->client1TalkMax());
  pushTalks(TAG_SCENARIO_CLIENT2_TALK, screen_.stage->client2TalkMax());
  pushPassedLog(TAG_SCENARIO_2);
}

// Tags go to the log but are not carried out, so passing over a section gives no item and moves
// nothing. Nor is the section marked as heard.
void ConversationDriver::pushPassedLog(std::string_view sectionTag) {
  for (const ScenarioRow& row : findSection(stageScenarios_, sectionTag)) {
    // An item row has no words.
    if (row.text != kUnusedCell) pops_.notePop.pushLogTxt(row.name, row.text, row.tag);
  }
}

}  // namespace tovra
