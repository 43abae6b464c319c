// Answers every question about the six data files (docs/data-files.md), and holds the constants that go
// with them. A table is parsed at its first lookup. A lookup outside a table, or into a file that has not
// loaded yet, gives "" or 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/StageStep.h"
#include "game/data/TextTable.h"

namespace tovra {

enum class StageKind { STAGE_STAT_NORMAL = 0, STAGE_STAT_KEY = 1, STAGE_STAT_SUB = 2 };
/// The tabs of the note pane.
enum class NoteContent { CONTENT_LOG = 1, CONTENT_HINT = 2, CONTENT_ANSER = 3, CONTENT_MEMO = 4 };
/// What the result screen follows: the epilogue, or an after-story or ending.
enum class ResultTiming { RESULT_TIMING_SCENARIO = 1, RESULT_TIMING_AFTER = 2 };

/// One row of a stage's conversations. An unused cell holds "+".
struct ScenarioRow {
  std::string tag;  ///< "end", or tags parted by ","
  std::string name;
  std::string text;
  bool operator==(const ScenarioRow&) const = default;
};

class Tables {
 public:
  using enum StageStep;
  using enum StageKind;
  using enum NoteContent;
  using enum ResultTiming;

  /// How far the footer slides up when the note pane opens.
  static constexpr int NOTE_MOVE_LENGTH = 750;
  static constexpr int TUTORIAL_STAGE_NO = 1;
  static constexpr int OPENING_STAGE_NO = 0;
  /// The fewest cleared stages before a scene change may show an interstitial.
  static constexpr int INTER_AD_TIMING = 3;
  static constexpr int HINT_MAX = 3;

  static constexpr char NEWLINE_CHARACTOR_HANKAKU[] = "@";
  static constexpr char NEWLINE_CHARACTOR_ZENKAKU[] = "＠";
  /// A highlighted word, in the conversation window and in the log.
  static constexpr char IMP_COLOR[] = "#A34240";
  static constexpr char IMP_LOG_COLOR[] = "#A34240";

  static constexpr char MAIN_CHARACTER_NAME[] = "少女";
  static constexpr int MAIN_CHARACTER_FUKIDASHI_NO = 1;
  static constexpr char MAIN_CHARACTER_COLOR_CODE[] = "#9B4240";
  static constexpr char PARTNER_NAME[] = "少年";
  static constexpr int PARTNER_FUKIDASHI_NO = 2;
  static constexpr char PARTNER_COLOR_CODE[] = "#20244D";
  static constexpr int DEFAULT_FUKIDASHI_NO = 7;
  static constexpr char DEFAULT_COLOR_CODE[] = "#776969";

  // Display tags, in the order in which the conversation window tests them (docs/story-format.md).
  static constexpr char TAG_FONT_SIZE[] = "font_size_";
  static constexpr char TAG_WRITE_SPEED[] = "write_speed_";
  static constexpr char TAG_IMP_WORD[] = "impWord_";
  static constexpr char TAG_SE[] = "SE_";
  static constexpr char TAG_DELAY[] = "delay_";

  // Command tags, in the order in which the game scene tests them.
  static constexpr char TAG_USE_ITEM[] = "itemUse_";
  static constexpr char TAG_DARK_START[] = "darkStart";
  static constexpr char TAG_ITEM[] = "item_";
  static constexpr char TAG_EXIT[] = "client_exit";
  static constexpr char TAG_FADE_DISP[] = "fade_disp_";
  static constexpr char TAG_FADE_HIDE[] = "fade_hide_";
  static constexpr char TAG_HOST_FADE_HIDE[] = "host_hide_";
  static constexpr char TAG_HOST_FADE_DISP[] = "host_delayDisp_";
  static constexpr char TAG_FADE_DELAYDISP[] = "fade_delayDisp_";
  static constexpr char TAG_AFTER_FADE_DISP[] = "after_fade_disp";
  static constexpr char TAG_AFTER_FADE_HIDE[] = "after_fade_hide";
  static constexpr char TAG_KAKERA_FALL[] = "kakera_fall";
  static constexpr char TAG_NAZOTOKI_SCENE_CHANGE[] = "nazotoki_change";
  static constexpr char TAG_KAKUDAI_FLG[] = "kakudaiFlg_";
  static constexpr char TAG_GIMMIC_FLG[] = "gimmicStart_";
  static constexpr char TAG_LAST_ANIM[] = "LAST_ANIM_START";
  static constexpr char TAG_KEY_ITEM[] = "key_get_";
  static constexpr char TAG_BIRTHDAY_CAKE_FLG[] = "BIRTHDAY_CUT";
  static constexpr char TAG_MATURI_RESTART_FLG[] = "MATURI_RESTART";
  static constexpr char TAG_MATURI_CLEAR_FLG[] = "MATURI_CLEAR";
  static constexpr char TAG_SKY_ITEM[] = "SKY_ITEMGET_";

  // Stages. The first lookup also has the progress manager load the player's progress.
  int getSaveKanriNo(int stageNo);
  std::string getStageTag(int stageNo);
  std::string getStageTitle(int stageNo);
  std::string getStageKakeraName(int stageNo);
  std::string getStageMainBGM(int stageNo);
  std::string getStageAfterBGM(int stageNo);
  std::string getStageHakoOpenSE(int stageNo);
  int getStageMapNo(int stageNo);
  bool getStageIsKey(int stageNo);
  /// A fragment stage.
  bool getStageIsSub(int stageNo);
  /// The save indexes that must be cleared first, parted by ",".
  std::string getStageKaihoCondiStage(int stageNo);
  int getStageTagToNo(std::string_view stageTag);

  /// The stage's block: two header rows, its conversations, and a last row of three "+".
  std::vector<ScenarioRow> getStageScenario(int stageNo);
  /// Whether the stage has an after-story.
  bool isScenario3Check(int stageNo);
  /// The highest talk number of that client (0 is the host), or 0.
  int isTalkNumCheck(int stageNo, int clientNo);

  /// "none" for an item that the stage lacks.
  std::string getItemName(std::string_view stageTag, int itemNo);

  int getMapKanriNo(int mapNo);
  std::string getMapTag(int mapNo);
  std::string getMapName(int mapNo);
  int getMapPinX(int mapNo);
  int getMapPinY(int mapNo);

  /// A speaker's name plate (1 to 7) and colour in the log ("#RRGGBB").
  int getCharFukidashiNo(std::string_view name, std::string_view stageTag);
  std::string getCharColorCode(std::string_view name, std::string_view stageTag);

  std::string getStageHintTitle(int stageNo, int hintNo);
  std::string getStageHintText(int stageNo, int hintNo);
  int getHintNum(int stageNo);

  /// Frames per character at the player's text speed; 0 shows a row at once.
  int getWriteSpeed();

 private:
  struct Speaker {
    int plate;
    std::string colour;
  };

  const TextTable& stages();
  const TextTable& scenario();
  const TextTable& places();
  const TextTable& hints();
  int scenarioColumn(int stageNo);
  bool scenarioHasTag(int stageNo, std::string_view tag);
  Speaker speaker(std::string_view name, std::string_view stageTag);
  int hintRow(int stageNo);

  std::optional<TextTable> stageDatas, scenarioDatas, itemDatas, mapDatas, colorDatas, hintDatas;
};

}  // namespace tovra
