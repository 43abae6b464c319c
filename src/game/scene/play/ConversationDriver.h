// Plays the stage's conversations: hands a section's rows to the window one by one, carries out their command
// tags, and writes what the player has seen into the note's log.
#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Tables.h"

namespace tovra {

class PlayPops;
struct PlayScreen;

class ConversationDriver {
 public:
  /// `onEnd` runs when a section has ended and the window is closed.
  ConversationDriver(PlayScreen& screen, PlayPops& pops, std::function<void()> onEnd)
      : screen_(screen), pops_(pops), onEnd_(std::move(onEnd)) {}

  void load(std::vector<ScenarioRow> rows) { stageScenarios_ = std::move(rows); }

  /// Shows the section's first row. One with no row to show ends inside this call. A talk that has been
  /// heard to its end is not logged again.
  void start(std::string sectionTag);
  /// A frame of a talk state: steps the after-story overlay, the stage and the window, and acts on a tap.
  void play_loop();

  bool running() const { return !rows_.empty(); }
  /// The tag of the section last started.
  const std::string& sectionTag() const { return sectionTag_; }
  /// The row in the window; null between conversations.
  const ScenarioRow* currentRow() const { return running() ? &rows_.front() : nullptr; }

  /// A replay that starts at the puzzle, or at the after-story, logs what it passes over.
  void skipLogStory();
  void skipLogGimic();

 private:
  void conversationNext();
  void startRow();
  void conversationContinuationCheck();
  void finish();
  bool stageHoldsRow();
  bool applyTags(const ScenarioRow& row);
  bool checkScenarioTag(std::string_view item);
  bool startStageMotion(std::string_view item);
  void setStageFlags(std::string_view item);
  void pushPassedLog(std::string_view sectionTag);

  PlayScreen& screen_;
  PlayPops& pops_;
  std::function<void()> onEnd_;
  std::vector<ScenarioRow> stageScenarios_;
  std::span<const ScenarioRow> rows_;  ///< the current row and the rest of its section
  std::string sectionTag_;
  std::set<std::string> talkAlreadyReads_;
  bool conversationDelayFlg_ = false;  ///< the row waits until the stage and the overlay are still
  bool itemShown_ = false;             ///< an item row has opened the pop-up since the last spoken row
};

}  // namespace tovra
