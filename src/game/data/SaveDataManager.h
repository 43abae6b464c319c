// The player's progress and settings: stage steps and the unlock rule, hints, after-stories, text speed.
// Reads answer from memory. Changes reach the save store in one batch, at the next `playLoop`.
// A stage or hint number that does not exist reads as locked, and changes nothing.
#pragma once

#include <array>

#include "game/data/Pro.h"
#include "game/data/StageStep.h"

namespace rt {
class Clip;
}

namespace tovra {

enum class WriteSpeed { WRITE_SPEED_SLOW = 1, WRITE_SPEED_NORMAL = 2, WRITE_SPEED_FASTEST = 3 };

class SaveDataManager {
 public:
  using enum WriteSpeed;
  /// A hint or an answer is closed or opened.
  static constexpr int HINT_STAT_NONE = 0;
  static constexpr int HINT_STAT_HINT = 1;
  /// Entries 1 to 3 are a stage's hints.
  using HintStats = std::array<int, 4>;

  /// Writes the first-run settings if there are none, then loads and applies the settings.
  void createSaveData();
  /// Creates and loads the per-stage progress. `Tables` calls it when it has parsed the stage table.
  void addToPlayData();
  /// Saves, if anything has changed. Every scene calls it each frame, and when it is left or suspended.
  void playLoop();

  StageStep getStageStat(int stageNo);
  /// Asks for a step. Granted are the next step, STEP_CLEAR_TAIKI, and anything from stage 49 on.
  void changedStageStat(int stageNo, StageStep step);
  /// Records a first clear, and unlocks the stages that waited for it.
  void changedStageStatClear(int stageNo);
  void changedStageEndingStatClear(int stageNo);
  /// The number of cleared stages.
  int stageClearNumMax();
  /// The true ending has been seen.
  bool isGameEnd();
  int stageMax() const { return Pro::STAGE_MAX; }
  bool isNextStage(int stageNo) const { return stageNo < Pro::STAGE_MAX; }

  /// The stage chosen in this run, and the one last chosen in any; both are 1 before a choice.
  int stageSelectNo() const;
  void setStageSelectNo(int stageNo);
  int lastStageNo() const;
  void setLastStageNo(int stageNo) { lastStageNo_ = stageNo; }

  const HintStats& getHintStat(int stageNo);
  bool setHintKaihoFlg(int stageNo, int hintNo);
  int getAnsStat(int stageNo);
  bool setAnsKaihoFlg(int stageNo);
  int getAfterViewed(int stageNo);
  void setAfterViewed(int stageNo);

  bool isOpEnd() const { return opFlg_ > 0; }
  void openingDisable();
  bool isTutorialEnd() const { return tutorialFlg_ > 0; }
  void tutorialDisable();

  WriteSpeed writeSpeedStat() const { return writeSpeedStat_; }
  void changeWriteSpeedStat(WriteSpeed speed);

  /// The stored sound switches: 1 sounds, 0 is silent. `mc` shows one by its frames "ON" and "OFF".
  int soundBgmStat() const { return soundBgmStat_; }
  int soundSeStat() const { return soundSeStat_; }
  void changeSoundBgmStat(rt::Clip& mc);
  void changeSoundSeStat(rt::Clip& mc);
  void changeSoundBgmMC(rt::Clip& mc) const;
  void changeSoundSeMC(rt::Clip& mc) const;

  /// For developers: locks everything and then, above stage 1, clears every stage up to `stageNo`.
  void testResetData(int stageNo = 0);

 private:
  struct StageRecord {
    StageStep step = StageStep::STEP_MIKAIHO;
    HintStats hints{};
    int answer = HINT_STAT_NONE;
    int afterViewed = 0;
  };

  /// 0 for a stage that does not exist.
  int saveIndex(int stageNo);
  /// Null for such a stage too.
  StageRecord* record(int stageNo);
  void loadStatData();
  void loadPlayData();
  void savePlayData();
  void newStageKaiho();
  bool conditionsMet(int stageNo);
  void applyBgmMute() const;
  void applySeMute() const;

  bool soFlushFlg = false;   ///< there are changes to save
  bool iniStageFlg = false;  ///< `stages_` has been loaded
  int soundBgmStat_ = 0;
  int soundSeStat_ = 0;
  int opFlg_ = 0;
  int tutorialFlg_ = 0;
  int reviewFlg_ = 0;
  int lastStageNo_ = 0;
  int stageSelectNo_ = 0;
  WriteSpeed writeSpeedStat_ = WRITE_SPEED_NORMAL;
  std::array<StageRecord, Pro::STAGE_MAX + 1> stages_;  ///< by save index; entry 0 is never written
};

}  // namespace tovra
