/*
 * Keeps the settings and the stages' progress in memory, loaded from the save store and written
 * back to it. The settings must load first, in `createSaveData`; progress follows when the stage
 * table is parsed, and until then `record` answers null, so progress can be neither changed nor
 * saved. A change to progress raises `soFlushFlg` for the next `playLoop`, while text speed and
 * sound switches are flushed at once. A first clear also starts a pass that unlocks the stages
 * whose conditions now hold.
 */
#include "game/data/SaveDataManager.h"

#include <algorithm>

#include "game/data/Tables.h"
#include "game/save/MySqlLite.h"
#include "game/shell/Main.h"
#include "game/shell/SysUtil.h"
#include "game/toolkit/SoundMaster.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Clip.h"

namespace tovra {
namespace {

using enum StageStep;

constexpr int MUTE_ON = 0;
constexpr int MUTE_OFF = 1;
/// Analytics count the answer as a fourth hint.
constexpr int kAnswerAsHint = 4;

SaveData& data() { return game().so->data; }

void saveNow(std::string_view key, int value) {
  data()[key] = value;
  game().so->flush();
}

// A value out of range is replaced, not clamped: a stored text speed of 7 becomes 2, normal, and
// not 3.
int within(const SaveValue& value, int lowest, int highest, int otherwise) {
  const int number = value.toInt();
  return number >= lowest && number <= highest ? number : otherwise;
}

int flag(const SaveValue& value) { return value.toInt() > 0; }

/// The game has no control that turns a switch back on, so a damaged one must not read as off.
int soundSwitch(std::string_view key) { return rt::toInt(data().get(key).asNumber().value_or(MUTE_OFF)); }

int flipped(int soundSwitch) {
  return soundSwitch == MUTE_ON ? MUTE_OFF : soundSwitch == MUTE_OFF ? MUTE_ON : soundSwitch;
}

}  // namespace

void SaveDataManager::createSaveData() {
  if (data().get("ini").toInt() == 0) {
    const std::pair<const char*, SaveValue> defaults[] = {
        {"soundBgmStat", MUTE_OFF},
        {"soundSeStat", MUTE_OFF},
        {"opFlg", 0},
        {"tutorialFlg", 0},
        {"reviewFlg", 0},
        {"lastStageNo", 0},
        {"writeSpeedStat", static_cast<int>(WRITE_SPEED_NORMAL)},
        {"stageStats", SaveValue::array()},
        {"ansStats", SaveValue::array()},
        {"hintStats", SaveValue::array()},
        {"afterViewedStats", SaveValue::array()}};
    // Only what is missing: one damaged marker must not cost the player their progress.
    for (const auto& [key, value] : defaults) {
      if (!data().get(key).isSet()) data()[key] = value;
    }
    saveNow("ini", 1);
  }
  loadStatData();
}

void SaveDataManager::loadStatData() {
  soundBgmStat_ = soundSwitch("soundBgmStat");
  soundSeStat_ = soundSwitch("soundSeStat");
  opFlg_ = data().get("opFlg").toInt();
  tutorialFlg_ = data().get("tutorialFlg").toInt();
  reviewFlg_ = data().get("reviewFlg").toInt();
  lastStageNo_ = within(data().get("lastStageNo"), 0, Pro::STAGE_MAX, 0);
  writeSpeedStat_ =
      WriteSpeed{within(data().get("writeSpeedStat"), static_cast<int>(WRITE_SPEED_SLOW),
                        static_cast<int>(WRITE_SPEED_FASTEST), static_cast<int>(WRITE_SPEED_NORMAL))};
  applyBgmMute();
  applySeMute();
}

void SaveDataManager::addToPlayData() {
  // A stage table that was cut short is no ground on which to write progress.
  if (saveIndex(Pro::STAGE_MAX) == 0 || iniStageFlg) return;
  // Raised before the rest, because `record` answers null without it; it also stops a second load
  // from overwriting progress not yet saved.
  iniStageFlg = true;
  loadPlayData();
  // With every stage locked, none could be cleared to unlock another, so the first is opened here.
  // Its step is set directly, since `changedStageStat` would refuse to go from 0 to 2.
  if (getStageStat(Tables::TUTORIAL_STAGE_NO) == STEP_MIKAIHO) {
    if (StageRecord* first = record(Tables::TUTORIAL_STAGE_NO)) first->step = STEP_TAIKI;
  }
  if (data().get("initialReleaseFlg").toInt() == 0) {
    data()["initialReleaseFlg"] = 1;
    // This also writes the opening, tutorial and review flags from memory, so `loadStatData` must
    // have run by now, or they would be saved as 0.
    savePlayData();
  }
  game().so->flush();
}

void SaveDataManager::loadPlayData() {
  for (int index = 1; index <= Pro::STAGE_MAX; ++index) {
    StageRecord& stage = stages_[index];
    stage.step = StageStep{within(data().get("stageStats").at(index), 0, static_cast<int>(STEP_CLEAR), 0)};
    stage.answer = flag(data().get("ansStats").at(index));
    stage.afterViewed = flag(data().get("afterViewedStats").at(index));
    for (int hintNo = 1; hintNo <= Tables::HINT_MAX; ++hintNo) {
      stage.hints[hintNo] = flag(data().get("hintStats").at(index).at(hintNo));
    }
  }
}

// Builds the four lists anew from `stages_`, entries 1 to 53, and replaces the stored ones whole.
// The flush is left to the caller.
void SaveDataManager::savePlayData() {
  data()["opFlg"] = opFlg_;
  data()["tutorialFlg"] = tutorialFlg_;
  data()["reviewFlg"] = reviewFlg_;
  SaveValue steps, answers, afterStories, hints;
  for (int index = 1; index <= Pro::STAGE_MAX; ++index) {
    const StageRecord& stage = stages_[index];
    steps[index] = static_cast<int>(stage.step);
    answers[index] = stage.answer;
    afterStories[index] = stage.afterViewed;
    for (int hintNo = 1; hintNo <= Tables::HINT_MAX; ++hintNo) hints[index][hintNo] = stage.hints[hintNo];
  }
  data()["stageStats"] = std::move(steps);
  data()["ansStats"] = std::move(answers);
  data()["afterViewedStats"] = std::move(afterStories);
  data()["hintStats"] = std::move(hints);
}

// Without a change this costs one test a frame. If the progress is not loaded yet, the mark stays
// up, so an opening seen before then is still saved by a later call.
void SaveDataManager::playLoop() {
  // Progress that was never loaded would be saved as none at all.
  if (!soFlushFlg || !record(Tables::TUTORIAL_STAGE_NO)) return;
  savePlayData();
  game().so->flush();
  soFlushFlg = false;
}

// A stage is saved under a number from the stage table, which need not be its own. For 0, readers
// get entry 0 of `stages_`, which stays locked and empty, so they need no check. Asking may parse
// the table, and so load the progress, in passing.
int SaveDataManager::saveIndex(int stageNo) {
  const int index = game().dataTable->getSaveKanriNo(stageNo);
  return index >= 1 && index <= Pro::STAGE_MAX ? index : 0;
}

SaveDataManager::StageRecord* SaveDataManager::record(int stageNo) {
  // First the index, then the flag: the look-up itself may load the progress and raise
  // `iniStageFlg`.
  const int index = saveIndex(stageNo);
  return index != 0 && iniStageFlg ? &stages_[index] : nullptr;
}

StageStep SaveDataManager::getStageStat(int stageNo) { return stages_[saveIndex(stageNo)].step; }

void SaveDataManager::changedStageStat(int stageNo, StageStep step) {
  StageRecord* stage = record(stageNo);
  if (!stage) return;
  // From step 2, step 3 is granted and step 5 refused. STEP_CLEAR_TAIKI is granted from any step,
  // even back from 5, so a caller must test for a replay itself.
  const bool isNext = static_cast<int>(step) == static_cast<int>(stage->step) + 1;
  // The last stage and the endings are played again and again, by their different roads.
  if (isNext || step == STEP_CLEAR_TAIKI || saveIndex(stageNo) >= Pro::STAGE_LAST) stage->step = step;
  soFlushFlg = true;
}

void SaveDataManager::changedStageStatClear(int stageNo) {
  SysUtil::sendStageClearEvent(stageNo);
  // The title starts the first stage without the map, and so without marking it as being played.
  const StageStep step = getStageStat(stageNo);
  // A replay ends here: its event has gone out, but a stage already cleared is not set back to
  // step 4.
  if (step != STEP_PLAYING && step != STEP_TAIKI) return;
  changedStageStat(stageNo, STEP_CLEAR_TAIKI);
  // Only after the change of step, which `conditionsMet` looks at.
  newStageKaiho();
  tutorialDisable();
}

void SaveDataManager::changedStageEndingStatClear(int stageNo) {
  SysUtil::sendStageClearEvent(stageNo);
  changedStageStat(stageNo, STEP_CLEAR);
}

void SaveDataManager::newStageKaiho() {
  // One pass is enough: a stage unlocked here goes to step 1, which does not count as cleared for
  // the others.
  for (int stageNo = 1; stageNo <= Pro::STAGE_MAX; ++stageNo) {
    if (getStageStat(stageNo) == STEP_MIKAIHO && conditionsMet(stageNo)) {
      changedStageStat(stageNo, STEP_KAIHO_TAIKI);
    }
  }
}

// The entries are save numbers, and all must be cleared: "3,5" needs both 3 and 5. An empty list
// is refused separately, because `all_of` is true of an empty range and would unlock the stage at
// once. An entry outside 1 to 53 is never met.
bool SaveDataManager::conditionsMet(int stageNo) {
  const auto conditions = piecesBeforeGap(game().dataTable->getStageKaihoCondiStage(stageNo), ',');
  return !conditions.empty() && std::ranges::all_of(conditions, [this](const std::string& entry) {
    const int index = rt::toInt(entry);
    return index >= 1 && index <= Pro::STAGE_MAX && isCleared(stages_[index].step);
  });
}

int SaveDataManager::stageClearNumMax() {
  int count = 0;
  for (int stageNo = 1; stageNo <= Pro::STAGE_MAX; ++stageNo) count += isCleared(getStageStat(stageNo));
  return count;
}

bool SaveDataManager::isGameEnd() { return isCleared(getStageStat(Pro::STAGE_ED_TRUE)); }

int SaveDataManager::stageSelectNo() const { return std::max(stageSelectNo_, Tables::TUTORIAL_STAGE_NO); }

int SaveDataManager::lastStageNo() const { return std::max(lastStageNo_, Tables::TUTORIAL_STAGE_NO); }

void SaveDataManager::setStageSelectNo(int stageNo) {
  stageSelectNo_ = lastStageNo_ = stageNo;
  // Stored here because `savePlayData` leaves this number out.
  if (record(Tables::TUTORIAL_STAGE_NO)) data()["lastStageNo"] = stageNo;
  soFlushFlg = true;
}

const SaveDataManager::HintStats& SaveDataManager::getHintStat(int stageNo) {
  return stages_[saveIndex(stageNo)].hints;
}

bool SaveDataManager::setHintKaihoFlg(int stageNo, int hintNo) {
  StageRecord* stage = record(stageNo);
  if (!stage || hintNo < 1 || hintNo > Tables::HINT_MAX) return false;
  stage->hints[hintNo] = HINT_STAT_HINT;
  data()["hintStats"][saveIndex(stageNo)][hintNo] = HINT_STAT_HINT;
  SysUtil::sendStageHintEvent(stageNo, hintNo);
  soFlushFlg = true;
  return true;
}

int SaveDataManager::getAnsStat(int stageNo) { return stages_[saveIndex(stageNo)].answer; }

bool SaveDataManager::setAnsKaihoFlg(int stageNo) {
  StageRecord* stage = record(stageNo);
  if (!stage) return false;
  stage->answer = HINT_STAT_HINT;
  data()["ansStats"][saveIndex(stageNo)] = HINT_STAT_HINT;
  SysUtil::sendStageHintEvent(stageNo, kAnswerAsHint);
  soFlushFlg = true;
  return true;
}

int SaveDataManager::getAfterViewed(int stageNo) { return stages_[saveIndex(stageNo)].afterViewed; }

void SaveDataManager::setAfterViewed(int stageNo) {
  StageRecord* stage = record(stageNo);
  // A repeat stops here, so seeing the after-story again sends no second event.
  if (!stage || stage->afterViewed) return;
  SysUtil::sendAfterEvent(stageNo);
  stage->afterViewed = 1;
  soFlushFlg = true;
}

void SaveDataManager::openingDisable() {
  if (isOpEnd()) return;
  // Both copies change, since `savePlayData` will write the one in memory over the stored one.
  data()["opFlg"] = opFlg_ = 1;
  soFlushFlg = true;
}

void SaveDataManager::tutorialDisable() {
  if (isTutorialEnd()) return;
  data()["tutorialFlg"] = tutorialFlg_ = 1;
  soFlushFlg = true;
}

void SaveDataManager::changeWriteSpeedStat(WriteSpeed speed) {
  writeSpeedStat_ = speed;
  saveNow("writeSpeedStat", static_cast<int>(speed));
}

void SaveDataManager::changeSoundBgmStat(rt::Clip& mc) {
  soundBgmStat_ = flipped(soundBgmStat_);
  saveNow("soundBgmStat", soundBgmStat_);
  changeSoundBgmMC(mc);
  applyBgmMute();
}

void SaveDataManager::changeSoundSeStat(rt::Clip& mc) {
  soundSeStat_ = flipped(soundSeStat_);
  saveNow("soundSeStat", soundSeStat_);
  changeSoundSeMC(mc);
  applySeMute();
}

void SaveDataManager::changeSoundBgmMC(rt::Clip& mc) const {
  mc.gotoAndStop(soundBgmStat_ > 0 ? "ON" : "OFF");
}

void SaveDataManager::changeSoundSeMC(rt::Clip& mc) const { mc.gotoAndStop(soundSeStat_ > 0 ? "ON" : "OFF"); }

void SaveDataManager::applyBgmMute() const {
  if (soundBgmStat_ == MUTE_ON) game().soundMaster->volOffBGM();
  if (soundBgmStat_ == MUTE_OFF) game().soundMaster->volOnBGM();
}

void SaveDataManager::applySeMute() const {
  if (soundSeStat_ == MUTE_ON) game().soundMaster->volOffSE();
  if (soundSeStat_ == MUTE_OFF) game().soundMaster->volOnSE();
}

// With 5, stages 1 to 4 become cleared and shown, 5 cleared, and the rest locked until
// `newStageKaiho` opens those whose conditions hold. With 0 or 1, the first stage is made
// available. Steps are set directly, as `changedStageStat` could refuse to take them back. Hints
// and answers stay open.
void SaveDataManager::testResetData(int stageNo) {
  const bool underWay = stageNo > Tables::TUTORIAL_STAGE_NO;
  for (int other = 1; other <= Pro::STAGE_MAX; ++other) {
    StageRecord* stage = record(other);
    if (!stage) continue;
    stage->afterViewed = 0;
    if (underWay && other <= stageNo) {
      stage->step = other < stageNo ? STEP_CLEAR : STEP_CLEAR_TAIKI;
    } else {
      stage->step = other == Tables::TUTORIAL_STAGE_NO ? STEP_TAIKI : STEP_MIKAIHO;
    }
  }
  opFlg_ = tutorialFlg_ = underWay;
  newStageKaiho();
  // This raises the save mark, without which `playLoop` would do nothing.
  setStageSelectNo(stageNo);
  playLoop();
}

}  // namespace tovra
