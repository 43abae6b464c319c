// The note pane, which rides up on the footer: the conversation log, the hints, the answer and the memo.
// Hints and the answer are unlocked by a video, which the game scene plays on this pane's report.
#pragma once

#include <array>

#include "game/data/Tables.h"
#include "game/pop/BasePop.h"
#include "game/pop/ScrollPane.h"
#include "game/toolkit/AnimHelperManager.h"

namespace tovra {

class DrawAreaMC;
class HintTab;

class NotePop : public BasePop {
 public:
  static constexpr int HINT_MAX = Tables::HINT_MAX;
  /// From the toggle's place for the pen to its place for the eraser.
  static constexpr int MEMO_TOOL_TAB_MOVE_LENGTH = 56;

  explicit NotePop(const rt::Layout& layout);

  /// Loads the stage's answer picture.
  void noteInit(const std::string& stageTag);
  void play_loop() override;
  void remove() override;
  bool inTransition() const override;

  // The footer's slide: up, along, down, arrived.
  void popOpen() override;
  void moveNotePosY(double posY);
  void popClose() { _stat = 0; }
  void closeEnd();
  void changeContent(NoteContent contentNo);

  /// Logs one conversation row, given as the scenario table holds it.
  void pushLogTxt(const std::string& charName, const std::string& addLog, const std::string& tagStr);
  /// Rules off the story from the after-story.
  void startAfter();
  /// The whole log, marked up for a text field.
  const std::string& logStr() const { return _logStr; }

  // Around a video: input off and on, the tapped button back on, the reward.
  void changeEnabled(bool enabled);
  void hintButtonAlive();
  void AnsButtonAlive();
  void releaseHint(int hintNo);
  void releaseAnswer();

  int notifyParentHintAdView = 0;
  int notifuyParentHitTabClick = 0;  ///< the hint whose video was asked for
  int notifyParentAnsAdView = 0;

 private:
  static constexpr int BUTTON_AD_HINT_VIEW = 1;
  static constexpr int BUTTON_AD_ANS_VIEW = 2;
  static constexpr int BUTTON_MEMO_CLEAR = 4;
  static constexpr int BUTTON_MEMO_TOOL_CHANGE = 5;

  void setUpHint(int hintNo);
  HintTab& hintTab(int hintNo) const;
  int hintCount() const;
  bool hintUnlocked(int hintNo) const;
  int unlockedHints() const;
  void hideContents();
  void showLog();
  void showHints();
  void showAnswer();
  void setMemoVisible(bool visible);
  void switchTool();

  rt::Clip& note = clip("mc_note");
  rt::Clip& hintContainer = note.clip("mc_hintContainer");
  rt::Clip& answerButton = note.clip("button_adView");
  rt::Clip& toolToggle = note.clip("button_memoToolChange");
  DrawAreaMC& drawArea;
  ScrollPane log, answer;
  AnimHelperManager toggleMove;

  const int stageNo;
  const std::string stageTag;
  const double memoToolTabPosX = toolToggle.x();
  std::optional<NoteContent> noteContentNo;
  std::string _logStr;
  bool addLogFlg = false;  ///< the log has lines that its field lacks
};

}  // namespace tovra
