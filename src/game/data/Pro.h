// The game's constants, and the flags through which one part of it tells another something: from scene to
// scene, from a conversation to a zoom view, from an item to its stage. Nothing here is saved.
//
// A writer sets a flag to 1. Unless its comment says otherwise, whoever acts on it sets it back to 0.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "runtime/core/Watch.h"
#include "runtime/display/Geometry.h"

namespace rt {
class Shape;
}

namespace tovra {

class Main;

class Pro {
 public:
  // Size limits. Things are numbered from 1.
  static constexpr int MC_CLIENT_MAX = 2;         ///< characters in a scene, beside the host
  static constexpr int MC_TYPE_MAX = 10;          ///< poses of a character
  static constexpr int SCENARIO_TALK_MAX = 10;    ///< talks of a character
  static constexpr int KAKUDAI_HITAREA_MAX = 10;  ///< zoom tap areas in a scene
  static constexpr int KAKUDAI_TYPE_MAX = 10;     ///< zoom views of a stage
  static constexpr int ITEM_WAKU_MAX = 4;         ///< item slots
  static constexpr int ITEM_TYPE_MAX = 10;        ///< items of a stage
  static constexpr int SHINING_HINT_MAX = 5;      ///< shining spots in a scene
  static constexpr int MAP_MAX = 10;              ///< places on the map

  // Stage numbers.
  static constexpr int STAGE_MAX = 53;
  static constexpr int STAGE_SWITCH_NO = 47;  ///< ends in the three-way choice
  static constexpr int STAGE_LAST = 49;       ///< ends in the two-way choice
  static constexpr int STAGE_ED_NEKO = 50;
  static constexpr int STAGE_ED_BAD = 51;
  static constexpr int STAGE_ED_NORMAL = 52;
  static constexpr int STAGE_ED_TRUE = 53;
  static constexpr int STAGE_KAKERA01 = 4;
  static constexpr int STAGE_KAKERA02 = 8;
  static constexpr int STAGE_KAKERA03 = 11;
  static constexpr int STAGE_KAKERA04 = 16;
  static constexpr int STAGE_KAKERA05 = 9;
  static constexpr int STAGE_KAKERA06 = 5;
  static constexpr int STAGE_KAKERA07 = 26;
  static constexpr int STAGE_KAKERA08 = 17;
  static constexpr int STAGE_KAKERA09 = 42;
  static constexpr int SUBSTAGE_NUM = 9;
  /// The fragment stages, all of which the true ending needs.
  static constexpr std::array<int, SUBSTAGE_NUM> KAKERA_STAGES = {
      STAGE_KAKERA01, STAGE_KAKERA02, STAGE_KAKERA03, STAGE_KAKERA04, STAGE_KAKERA05,
      STAGE_KAKERA06, STAGE_KAKERA07, STAGE_KAKERA08, STAGE_KAKERA09};

  /// The display size must be fixed by now.
  explicit Pro(Main& main);

  /// How far a tall screen reaches beyond the stage at top and bottom (0 to 75), and a wide one at each side.
  const int dispCorrectionY;
  const int dispCorrectionX;

  // Music. These remember what they started.
  void playBGM(const std::string& bgmName);
  void playFadeBGM(const std::string& bgmName);
  void stopBGM();
  void stopFadeBGM(int msec = 1000);
  const std::string& playedBGM() const { return playedBGM_; }

  // From scene to scene.
  int isHistoryBack = 0;      ///< a replay from the history; it stands until the map reopens the history
  int isOpeningStart = 0;     ///< play the opening although it has been seen
  int storySkipFlg = 0;       ///< start the stage at its puzzle
  int gimicSkipFlg = 0;       ///< start the stage at its after-story
  int afterClearFlg = 0;      ///< an after-story was entered: spare the next scene change its interstitial
  int isGameMenu = 0;         ///< the menu is opening over a stage, not over the map
  int reviewPopFlg = 0;       ///< the map is to open the review dialog
  int SWITCH_SELECT_NO = 0;   ///< the choice of stage 47: 1 go on, 2 the cat ending, 3 the bad ending
  int SWITCH_LAST_NO = 0;     ///< the choice of stage 49: 1 the true ending, 2 the normal ending
  int LAST_SCENARIO_FLG = 0;  ///< the last door has opened: on to the epilogue
  int testMode = 0;

  // Set by scenario tags. Where there is a pair, the tag sets the `Flg` one, and the end of the talk passes
  // it on to the other, for the stage to act on.
  int notifyGimmicStartFlg = 0;
  int notifyGimmicStart = 0;     ///< start the mini-game
  int notifyKakudaiDispFlg = 0;  ///< the zoom view to open when the talk ends
  int notifyStageChange = 0;     ///< lay the puzzle out again; only a stage with a second layout clears it
  int notifyStageGetItem = 0;  ///< the n of "key_get_n", or a key item taken; most readers leave it standing
  /// Clears those five.
  void resetNotifyTag();

  // Items and views.
  /// The stage's one recipe: entries 1 and 2 combine into entry 3. All 0 for none.
  std::array<int, 4> mergeItemVec{};
  void setMergeItemVec(int l, int m, int n) { mergeItemVec = {0, l, m, n}; }
  void resetMergeItemVec() { mergeItemVec = {}; }
  int stageDollItemGetNum = 0;  ///< items seen on stage 2; the second brings the lesson on combining
  int LAYER_KAKUDAI_NO = 0;     ///< the zoom view that an item opened; closing it returns to the item
  int kakeraDispFlg = 0;        ///< the next fragment found plays its clip instead of fading in
  /// The zoom views whose box has opened in this visit, for a scene that shows that box too. The stage
  /// clears them when it is removed.
  std::bitset<KAKUDAI_TYPE_MAX + 1> openedHako;
  /// The items whose slot shows their second picture, `BMP_ITEM_<tag>_<no>_2`, from the next time they are
  /// put in a slot: a thing that has changed, such as a line with its catch on it. Cleared with the stage.
  std::bitset<ITEM_TYPE_MAX + 1> itemSecondLook;
  /// The wrong-answer shake, an offset for each frame; measured once a run.
  std::vector<rt::Point> falseAnimPoint;
  /// A drawing that is wiped when a stage starts.
  rt::Watch<rt::Shape> drawingSprite;
  void graphicsClear();

  // Requests to the tutorial overlay, one for each lesson.
  int tutoPinFlg = 0;
  int tutoHistoryFlg = 0;
  int tutoSubFlg = 0;
  int tutoKeyFlg = 0;
  int tutoTapFlg = 0;
  int tutoCollectFlg = 0;
  int tutoMergeFlg = 0;
  int tutoKakudaiFlg = 0;
  int tutoSwipeFlg = 0;

  // What the scene, views and items of one stage share. The stage's scene restores these defaults when it
  // is removed, except where a comment says "kept".

  // 13 BOOK
  int itemState_BOOK = 0;  ///< 1 while the lantern is lit; kept

  // 25 NEKO02
  /// Where the board's pieces stand, each as row * 10 + column; 0 until the board is laid out.
  std::array<int, 3> NEKO02_PIECES{};

  // 29 MEDICINE
  std::array<int, 3> MEDICINE_CODE{1, 1, 1};  ///< the tablets that the lock's dials show

  // 30 KEY03
  std::bitset<21> KEY03_FOUND;  ///< the cards, by number, that the game of pairs has found

  // 31 BIRTHDAY
  int BIRTHDAY_MAT_FLG = 0;       ///< the cake has arrived on its mat
  int BIRTHDAY_DISH_FLG = 0;      ///< the plate was taken
  int BIRTHDAY_CAKE_CUT_FLG = 0;  ///< tag "BIRTHDAY_CUT"; kept
  int BIRTHDAY_CAKE_CUT = 0;      ///< cut the cake; kept

  // 32 OUT
  int notifyGimmicKeyFlg = 0;  ///< the battery is in the remote; kept
  int OUT_DISPLAY_FLG = 0;     ///< the monitor was turned on

  // 33 MATURI
  int MATURI_RESTART_FLG = 0;    ///< tag "MATURI_RESTART"
  int MATURI_RESTART = 0;        ///< start the stall's game over
  int MATURI_CLEAR_FLG = 0;      ///< tag "MATURI_CLEAR"
  int MATURI_CLEAR = 0;          ///< show the stall's game as won
  int MATURI_SYATEKI_CLEAR = 0;  ///< zoom area 4 stands in for the shooting gallery
  int MATURI_PRIZE_FALLEN = 0;   ///< the tin has been shot down from the gallery's shelf
  int MATURI_KEY_WON = 0;        ///< the goldfish stall has been won, and its key is hers

  // 35 TEAR
  enum class Ladder { TEAR_STAT_HASIGO_LONG = 1, TEAR_STAT_HASIGO_SHORT = 2 };
  using enum Ladder;
  Ladder TEAR_HASIGO_STAT = TEAR_STAT_HASIGO_SHORT;
  enum class Shed { TEAR_SHED_SHUT, TEAR_SHED_LADDER, TEAR_SHED_EMPTY };
  using enum Shed;
  Shed TEAR_SHED_STAT = TEAR_SHED_SHUT;  ///< for the scene's picture of the shed

  // 36 HAND
  enum class Stone { HAND_STAT_DARK = 1, HAND_STAT_LIGHT = 2 };
  using enum Stone;
  Stone HAND_STAT = HAND_STAT_DARK;
  int HAND_URANAI_FLG = 0;  ///< the fortune has been revealed
  /// What the blocks on the box show.
  std::array<int, 3> HAND_BLOCK_CODE{0, 0, 0};

  // 37 KEY04
  int KEY04_LETTERS = 0;  ///< the letters drawn on the grid so far, for the box seen from afar

  // 39 PEACE
  enum class Room { PEACE_STAT_LIGHT = 1, PEACE_STAT_BLACK = 2 };
  enum class Seal { PEACE_SEAL_NORMAL = 1, PEACE_SEAL_DARK = 2, PEACE_SEAL_LIGHT = 3 };
  using enum Room;
  using enum Seal;
  Room PEACE_STAGE_STAT = PEACE_STAT_LIGHT;
  Seal PEACE_SEAL_STAT = PEACE_SEAL_NORMAL;            ///< worked out by the scene in every frame; kept
  int PEACE_STAGE_ON_FLG = 0;                          ///< the right curtain was opened
  int PEACE_STAGE_OFF_FLG = 0;                         ///< or closed
  int PEACE_CURTAIN_LIGHT_ON_FLG = 0;                  ///< the left curtain was opened
  int PEACE_CURTAIN_LIGHT_OFF_FLG = 0;                 ///< or closed
  int PEACE_STAGE_LIGHT_ON_FLG = 0;                    ///< the room's light was switched on
  int PEACE_STAGE_LIGHT_OFF_FLG = 0;                   ///< or off
  int PEACE_DESK_LIGHT_ON_FLG = 0;                     ///< the desk lamp was switched on
  int PEACE_DESK_LIGHT_OFF_FLG = 0;                    ///< or off
  int PEACE_SCISSORS_BOX = 0;                          ///< the scissors' box: 1 open, 2 open and emptied
  int PEACE_HIMO_CUT_FLG = 0;                          ///< the present's string is cut
  int PEACE_PRESENT_OPEN_FLG = 0;                      ///< the present is opening
  std::array<int, 4> PEACE_SCISSORS_CODE{1, 1, 1, 1};  ///< what the dials of each lock show; kept
  std::array<int, 4> PEACE_PRESENT_CODE{1, 1, 1, 1};

  // 40 SKY
  int SKY_SWIPE_FLG = 0;      ///< the magnet has fished up the name tag
  int SKY_KIP_DELAYFLG = 0;   ///< the n of tag "SKY_ITEMGET_n": the item to give when the talk ends
  int SKY_KIP_FLG = 0;        ///< that ticket has been given
  int SKY_KIP_SWIPE_FLG = 0;  ///< the punched ticket is in place
  int SKY_TOOL_BOX = 0;       ///< the tool box: 0 locked, 1 open, 2 unlocked and shut
  int SKY_SHEET_FLG = 0;      ///< the red sheet lies on the poster; kept
  int SKY_STAR_BOX = 0;       ///< the fragment's box is opening; kept
  std::array<int, 3> SKY_TOOL_CODE{0, 0, 0};  ///< what the dials of each lock show; kept
  std::array<int, 4> SKY_STAR_CODE{1, 1, 1, 1};

  // 41 KEY05
  int KEY05_ROCK_CLEAR_FLG = 0;  ///< the phone's pattern lock is solved
  int KEY05_UNLOCKED = 0;        ///< and stays so, for the boy to know

  // 44 PARTING
  enum class AirCon { PARTING_AIR_HOT = 1, PARTING_AIR_COOL = 2 };
  enum class Boxes { PARTING_HAKO_MIN = 1, PARTING_HAKO_MID = 2, PARTING_HAKO_MAX = 3 };
  using enum AirCon;
  using enum Boxes;
  AirCon PARTING_AIR_CON = PARTING_AIR_COOL;
  int PARTING_AIRCON_FLG = 0;  ///< the air conditioner has given up its item
  Boxes PARTING_HAKO_STATE = PARTING_HAKO_MIN;
  int PARTING_BUTTON_FLG = 0;  ///< the part is on the key box
  int PARTING_KEYBOX = 0;      ///< the key box: 1 open, 2 open and emptied, 3 its vase on his desk
  int PARTING_POEM_FLG = 0;    ///< the notice over the haiku has been turned up
  int PARTING_WORD_FLG = 0;    ///< the misted window has been seen close up
  /// What the dials of the key box's lock show.
  std::array<int, 4> PARTING_LOCK_CODE{1, 1, 1, 1};

  // 45 LIE
  int LIE_HAKO1 = 0;        ///< the box of the board: 1 open, 2 open and emptied
  int LIE_PATH = 0;         ///< the lamps of the way that opened it, lamp n in bit n
  int LIE_HAKO2 = 0;        ///< the dark box has opened
  int LIE_SLOT = 0;         ///< the slot of its lock: 1 uncovered, 2 with the plate in
  double LIE_PLATE_X = 16;  ///< where the plate in the slot was slid to, as it stands at first
  /// What the dials of the dark box's lock show.
  std::array<int, 3> LIE_LOCK_CODE{0, 0, 0};

  // 46 KEY06
  int KEY06_PIN_FLG = 0;   ///< the pin is placed
  int KEY06_BOOK_FLG = 0;  ///< the book puzzle is solved
  int KEY06_BOX_FLG = 0;   ///< the box under the chart is open
  rt::Point KEY06_PIN_AT;  ///< where the pin stands, in the chart's own units

  // 47 NEKO06
  int NEKO06_DICE = 0;  ///< the dice answered so far, for the box's face

  // 48 KEY07
  int KEY07_DRAWER = 0;  ///< the box's drawer: 0 in, 1 out with the letter, 2 out and empty
  std::array<int, 5> KEY07_CODE{1, 1, 1, 1, 1};  ///< the pictures that the lock's wheels show

 private:
  Main& main_;
  std::string playedBGM_;
};

}  // namespace tovra
