// The states through which the game scene carries a stage.
//
// An ordinary stage takes this road (docs/game-scene.md has the others):
//   BEGIN_FADE_DELAY, BEGIN_FADE_OUT, TITLE_CALL, TITLE_DERAY, SCENARIO_1, the black fade, OPENING_BOX with
//   its talks, CLEAR_TALK, the black fade, SCENARIO_2_START_DELAY, SCENARIO_2.
#pragma once

namespace tovra {

enum class SceneStat {
  STAT_NONE = 0,  ///< not started

  // Only the first stage: the night sky, the white of waking up, and the prologue spoken in it.
  STAT_FIRST_STAGE_OPENING_DELAY = 1,
  STAT_FIRST_STAGE_BEGIN_FADE_IN = 2,
  STAT_FIRST_STAGE_BEGIN_FADE_DELAY = 3,
  STAT_FIRST_STAGE_BEGIN_FADE_OUT_DELAY = 4,

  STAT_BEGIN_FADE_DELAY = 5,
  STAT_BEGIN_FADE_OUT = 6,
  STAT_SCENARIO_START_DELAY = 7,  ///< a replay is about to begin in the middle of the stage
  STAT_SCENARIO_TITLE_CALL = 8,
  STAT_SCENARIO_TITLE_DERAY = 9,

  STAT_SCENARIO_OPENING = 10,
  STAT_SCENARIO_0 = 11,           ///< the prologue
  STAT_SCENARIO_1 = 12,           ///< the story
  STAT_SCENARIO_2 = 13,           ///< the epilogue, and the result screen or the offer that follows it
  STAT_SCENARIO_3 = 14,           ///< the after-story
  STAT_OPENING_BOX = 15,          ///< the puzzle
  STAT_SCENARIO_TALK = 16,        ///< a talk in the puzzle
  STAT_NAZOTOKI_TALK = 17,        ///< never entered
  STAT_SCENARIO_CLEAR_TALK = 18,  ///< and the fragment screen, or the last door, that follows it
  STAT_SCENARIO_2_START_DELAY = 19,
  STAT_SCENARIO_3_START_FADE = 20,  ///< never entered
  STAT_SCENARIO_3_TAP_DERAY = 21,   ///< the after-story's picture stays until a tap
  STAT_SCENARIO_3_END = 22,

  STAT_SWITCH = 23,      ///< she chooses her road
  STAT_SCENARIO_4 = 24,  ///< she goes on (47), remembers (49), or keeps her promise (53)
  STAT_SCENARIO_5 = 25,  ///< she lets go (47), or wakes without him (49)
  STAT_SCENARIO_6 = 26,  ///< she stays with the cat (47)
  STAT_END = 50,         ///< a pop-up leads on from here

  // The black fade. All three remember the state that it was entered from.
  STAT_FADE_IN = 100,
  STAT_FADE_DELAY = 101,
  STAT_FADE_OUT = 102,

  STAT_GO_END = 103,  ///< the pause before the scene starts again on an ending stage
};

constexpr bool isTalkState(SceneStat stat) {
  using enum SceneStat;
  return (stat >= STAT_SCENARIO_OPENING && stat <= STAT_SCENARIO_3) || stat == STAT_SCENARIO_TALK ||
         stat == STAT_SCENARIO_CLEAR_TALK || (stat >= STAT_SCENARIO_4 && stat <= STAT_SCENARIO_6);
}

/// Whether the menu and map buttons answer.
constexpr bool takesButtons(SceneStat stat) {
  using enum SceneStat;
  return isTalkState(stat) || stat == STAT_OPENING_BOX || stat == STAT_SCENARIO_2_START_DELAY ||
         stat == STAT_SCENARIO_3_TAP_DERAY || stat == STAT_SWITCH || stat == STAT_END;
}

}  // namespace tovra
