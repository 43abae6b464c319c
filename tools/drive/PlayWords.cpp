// The words that play a stage: into it, through its conversations, with its items, and out of it.
#include <algorithm>
#include <sstream>
#include <utility>

#include "drive/Words.h"
#include "game/data/SaveDataManager.h"
#include "game/pop/NotePop.h"
#include "game/scene/play/ConversationWindow.h"
#include "game/scene/play/GameScene.h"
#include "game/scene/play/ItemWakuManager.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "runtime/App.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace tovra::drive {
namespace {

using enum SceneStat;

/// The ending roll is the longest stretch in which nothing asks for a tap.
constexpr int kLongestWait = 24 * 300;

/// The running game scene; null in any other scene, and during a change.
GameScene* playing() {
  Main* main = Main::getInstance();
  return main ? dynamic_cast<GameScene*>(main->sceneController->getStartScene()) : nullptr;
}

// These helpers fetch the scene anew on each call. A scene may be replaced in any frame, so don't
// keep its pointer across frames.
bool isIn(SceneStat state) { return playing() && playing()->sceneStat() == state; }
bool talking() { return playing() && playing()->conversation().running(); }
const ScenarioRow* currentRow() { return playing() ? playing()->conversation().currentRow() : nullptr; }
// Asks once, without waiting, and is false while the game is busy. Driver::aimAt would wait and
// then throw.
bool inReach(const char* target) { return !BusyCheck::anyHolds() && Target(target).reach(); }

int numberWithin(const std::string& text, int last, const std::string& what) {
  const int number = countFrom(text);
  if (number < 1 || number > last) throw Failure("there is no " + what + " " + text);
  return number;
}

int stageFrom(const std::string& text) { return numberWithin(text, Pro::STAGE_MAX, "stage"); }

// Conversations.

/// Taps the text, if a tap would reach it. By the time this returns the game has acted on it.
void tapText(Driver& driver) {
  // Needs a running game scene; the callers make sure of it through talking().
  const ConversationWindow& window = playing()->screen().window;
  const rt::Point text = window.field("txt_body").globalBounds().centre();
  // If something else lies over the text, or the hit area does not take the tap, a single frame
  // passes and the caller tries again. A tap takes three frames: press, release and the one below.
  if (&rt::app().stage().targetAt(text) == &window.clip("mc_dummyHitArea")) {
    driver.press(text);
    driver.release();
  }
  driver.frames();
}

void tapThrough(Driver& driver) {
  // A copy, because it has to keep the tag from the start while the conversation moves on.
  const std::string section = playing()->conversation().sectionTag();
  // Stops where another section begins as well as at the end of the talk, so a script can check
  // each section by name.
  while (talking() && playing()->conversation().sectionTag() == section) {
    const ScenarioRow* row = currentRow();
    // One tap need not finish a row, so it taps until the current row is a different one. Rows are
    // told apart by address, not by text.
    for (int taps = 0; currentRow() == row; ++taps) {
      if (taps > Driver::kPatience) throw Failure(section + " hangs at the row " + row->text);
      tapText(driver);
      driver.allowInterruption();
    }
  }
}

void talk(Driver& driver, const Arguments& arguments) {
  driver.waitFor("a conversation", talking);
  const std::string& section = playing()->conversation().sectionTag();
  // A wrong section fails before the first tap, leaving the conversation where it was.
  if (!arguments.empty() && section != arguments[0]) throw Failure("the conversation is " + section);
  tapThrough(driver);
}

void transcript(Driver& driver, const Arguments&) {
  if (!playing()) throw Failure("no stage is being played");
  const auto plain = std::make_shared<rt::TextField>();
  // The log is HTML; a text field that is never shown turns it into plain text.
  plain->setHtmlText(playing()->pops().notePop.logStr());
  std::istringstream lines(plain->text());
  std::string row;
  for (std::string line; std::getline(lines, line);) {
    row += line;
    // A blank line ends a row, and the lines before it are joined without a space: "A", "B", "",
    // "C" prints "AB" and then "C". Further blank lines print nothing.
    if (line.empty() && !row.empty()) driver.print(std::exchange(row, {}));
  }
  // The last row may have no blank line after it.
  if (!row.empty()) driver.print(row);
}

/// Taps through every conversation that comes until `arrived` holds.
void playUntil(Driver& driver, const std::string& what, const std::function<bool()>& arrived) {
  for (;;) {
    // The limit of the wait starts afresh after each conversation, so only a stretch without one
    // can run out.
    driver.waitFor(what, [&] { return arrived() || talking(); });
    // Comes before the tapping: once the goal holds, a conversation that is running as well is
    // left alone.
    if (arrived()) return;
    tapThrough(driver);
  }
}

// Progress, and the way into a stage.

void waitForTables(Driver& driver) {
  driver.waitFor("the game's tables", [] {
    // A scenario for the tutorial stage serves as the sign that the tables are loaded. Main may
    // not exist yet in the first frames.
    return Main::getInstance() && !game().dataTable->getStageScenario(Tables::TUTORIAL_STAGE_NO).empty();
  });
}

void stepUpTo(int stageNo, StageStep goal) {
  SaveDataManager& progress = *game().saveDataManager;
  // Goes through each step in turn and skips none: from 1 to a goal of 3 it records 2, then 3. A
  // stage already at the goal or past it is left as it is.
  for (int step = static_cast<int>(progress.getStageStat(stageNo)) + 1; step <= static_cast<int>(goal);
       ++step) {
    progress.changedStageStat(stageNo, static_cast<StageStep>(step));
  }
}

void markCleared(int first, int last) {
  for (int stageNo = first; stageNo <= last; ++stageNo) {
    // The stage must have reached the playing step before it is marked as cleared. A range whose
    // first stage lies after its last does nothing.
    stepUpTo(stageNo, Tables::STEP_PLAYING);
    game().saveDataManager->changedStageStatClear(stageNo);
    game().saveDataManager->openingDisable();
    stepUpTo(stageNo, Tables::STEP_CLEAR);
  }
}

void progress(Driver& driver, const Arguments& arguments) {
  waitForTables(driver);
  for (const std::string& range : arguments) {
    // "3-5" marks 3, 4 and 5. For "4" find gives npos, and npos + 1 wraps round to 0, so both ends
    // read as 4. stageFrom refuses 0 and anything above the last stage.
    const auto dash = range.find('-');
    markCleared(stageFrom(range.substr(0, dash)), stageFrom(range.substr(dash + 1)));  // no dash: from 0
  }
  game().saveDataManager->playLoop();
}

/// The last stage that a player has cleared on first coming to this one.
int stageBefore(int stageNo) {
  if (stageNo == Pro::STAGE_ED_NEKO || stageNo == Pro::STAGE_ED_BAD) return Pro::STAGE_SWITCH_NO - 1;
  // For stage 1 this is 0, which makes the range in enterStage empty. Numbers beyond the last
  // regular stage are held to STAGE_LAST.
  return std::min(stageNo - 1, Pro::STAGE_LAST);
}

bool isOnItsWayInto(int stageNo) {
  // Searches the display tree, since the scene can be there before the controller gives it as the
  // running one.
  const auto found = Target("GameScene").find();
  const auto* scene = found.empty() ? nullptr : dynamic_cast<GameScene*>(found.back());
  if (!scene || game().saveDataManager->stageSelectNo() != stageNo) return false;
  // Once past its first scenario the stage no longer counts as being entered, and enterStage
  // starts it again. The comparison relies on the order of the SceneStat values.
  return scene->sceneStat() == STAT_NONE || (scene == playing() && scene->sceneStat() <= STAT_SCENARIO_1);
}

void enterStage(Driver& driver, int stageNo) {
  waitForTables(driver);
  SaveDataManager& progress = *game().saveDataManager;
  const std::string clip = "STAGE_" + game().dataTable->getStageTag(stageNo);
  if (!isOnItsWayInto(stageNo)) {
    // Earlier stages are filled in only for a stage still at this step, so progress that a script
    // has set up otherwise is kept.
    if (progress.getStageStat(stageNo) == Tables::STEP_MIKAIHO) markCleared(1, stageBefore(stageNo));
    stepUpTo(stageNo, Tables::STEP_PLAYING);
    progress.setStageSelectNo(stageNo);
    game().sceneController->toScene(SceneClass::GameScene);
  }
  // On iOS the way out of the title leads through the phone's questions.
  const Target question("PhoneDialog");
  // More than one question can come up. Each is answered, and then the wait starts again until the
  // scene runs.
  while (!playing()) {
    driver.waitFor("the stage " + clip, [&] { return playing() || question.shown(); });
    if (question.shown()) driver.run({"permit", "no"});
  }
}

void stage(Driver& driver, const Arguments& arguments) {
  enterStage(driver, stageFrom(arguments[0]));
  driver.waitFor("a conversation", talking);
}

// The puzzle.

constexpr char kLessonButton[] = "TutorialPop/mc_gameClose";

void lesson(Driver& driver, const Arguments&) { driver.tap(Target(kLessonButton)); }

void puzzle(Driver& driver, const Arguments& arguments) {
  enterStage(driver, stageFrom(arguments[0]));
  // A lesson or a talk may come up in the puzzle's first frames.
  do {
    playUntil(driver, "the puzzle", [] { return isIn(STAT_OPENING_BOX); });
    // These frames give a lesson or a talk time to appear. The state is tested again below, and a
    // talk that has begun sends the loop round to tap through it.
    driver.frames(2);
    if (Target(kLessonButton).shown()) lesson(driver, {});
  } while (!isIn(STAT_OPENING_BOX));
}

/// Drop targets are mostly hidden, and share their names: the one meant lies in something that is on show.
rt::Point dropPoint(const Target& target) {
  if (!target.named()) return target.position();
  const auto matches = target.find(Target::Among::All);
  // Searches from the back for the last match whose parent is on show. The match itself may be
  // hidden, so its own visibility decides nothing.
  const auto meant = std::find_if(matches.rbegin(), matches.rend(),
                                  [](const rt::DisplayObject* match) { return match->parent()->onShow(); });
  // A target with an "@" names its own point, so it is left to Target instead of taking the
  // centre.
  if (meant == matches.rend() || target.text().find('@') != std::string::npos) {
    return target.position(Target::Among::All);
  }
  return (*meant)->globalBounds().centre();
}

void use(Driver& driver, const Arguments& arguments) {
  const int slotNo = numberWithin(arguments[0], Pro::ITEM_WAKU_MAX, "slot");
  driver.waitFor("the puzzle to take an item from slot " + arguments[0], [slotNo] {
    // A drag made too early would be lost, so the state, the lesson, the touch lock and the item
    // in the slot must all be right first.
    if (!isIn(STAT_OPENING_BOX) || Target(kLessonButton).shown()) return false;
    const ItemWakuManager& slots = playing()->screen().slots;
    return !slots.noTouchFlg && slots.slot(slotNo).isItemHave();
  });
  const rt::Point from = driver.aimAt(Target("mc_itemWaku_" + arguments[0] + "/mc_frame@0,0"));
  const rt::Point to = dropPoint(Target(arguments[1]));
  // The pointer ends kLift further down than the target. The amount comes from ItemWakuManager, so
  // a change there carries over.
  driver.drag(from, {to.x, to.y + ItemWakuManager::kLift});
}

std::string heldItems() {
  std::string held;
  for (int n = 1; playing() && n <= Pro::ITEM_WAKU_MAX; ++n) {
    const int itemNo = playing()->screen().slots.slot(n).itemNo();
    // Empty slots leave no gap: 3, 0, 7 reads "3 7".
    if (itemNo != 0) held += (held.empty() ? "" : " ") + std::to_string(itemNo);
  }
  return held.empty() ? "none" : held;
}

void expectItem(Driver& driver, const Arguments& arguments) {
  std::string wanted;
  for (const std::string& item : arguments) wanted += (wanted.empty() ? "" : " ") + item;
  // The whole text must match, so order and number count: "7 3" does not match "3 7". The argument
  // "none" expects empty slots.
  for (int waited = 0; heldItems() != wanted; ++waited) {
    if (waited >= Driver::kPatience) throw Failure("the slots hold " + heldItems());
    driver.frames();
  }
}

// The way out.

/// Does what a player would to get on, if anything is asked of one.
bool getOn(Driver& driver) {
  if (talking()) {
    tapThrough(driver);
    return true;
  }
  if (isIn(STAT_SCENARIO_3_TAP_DERAY) || (isIn(STAT_END) && Target("EndingPop/mc_displayTap").shown())) {
    // Any place will do here, so it taps a point and skips the wait for a target.
    driver.tap(rt::app().stage().size().centre());
    return false;
  }
  for (const char* button : {"KakeraGetPop/button_close", "AfterVideoPop/button_noInterested"}) {
    if (inReach(button)) driver.tap(Target(button));
  }
  return false;
}

void finish(Driver& driver, const Arguments& arguments) {
  const bool toOffer = !arguments.empty();
  if (toOffer && arguments[0] != "offer") throw Failure("finish takes \"offer\" or nothing");
  playUntil(driver, "the stage to be cleared", [] {
    const auto inPuzzle = {STAT_OPENING_BOX, STAT_SCENARIO_TALK, STAT_FADE_IN, STAT_FADE_DELAY,
                           STAT_FADE_OUT};
    // Without the test of playing(), having no scene would pass as cleared, since isIn is false
    // for every state then.
    return playing() && std::ranges::none_of(inPuzzle, isIn);
  });

  const auto arrived = [toOffer] {
    if (toOffer) return inReach("AfterVideoPop/button_interested");
    return inReach("ResultPop/button_log") || isIn(STAT_SWITCH) || inReach("EndCardPop/mc_moji@0,0");
  };
  // The goal is tested before getOn in each round, so an offer being waited for is not declined
  // once its button is in reach.
  for (int idle = 0; !arrived(); ++idle) {
    if (idle >= kLongestWait) throw Failure(toOffer ? "no after-story is offered" : "the stage does not end");
    // Only a conversation resets the count. Other taps do not, so a button that keeps coming back
    // cannot hold the loop for ever.
    if (getOn(driver)) idle = 0;
    driver.frames();
    driver.allowInterruption();
  }
}

// While a pop-up is opening or closing, aimAt waits and inReach is false.
const BusyCheck kPopUps{[] { return anyPopInTransition(rt::app().stage()); }};

const Word kWords[] = {
    {"stage", "N", stage},
    {"puzzle", "N", puzzle},
    {"talk", "[SECTION]", talk},
    {"use", "SLOT TARGET", use},
    {"lesson", "", lesson},
    {"finish", "[offer]", finish},
    {"expect-item", "N...", expectItem},
    {"transcript", "", transcript},
    {"progress", "STAGES...", progress},
};

}  // namespace
}  // namespace tovra::drive
