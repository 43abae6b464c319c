// How far the player has come with one stage.
#pragma once

namespace tovra {

/// Also reached as `Tables::STEP_CLEAR` and so on. Steps compare in this order.
enum class StageStep {
  STEP_MIKAIHO = 0,      ///< locked
  STEP_KAIHO_TAIKI = 1,  ///< unlocked; the map has yet to reveal its pin
  STEP_TAIKI = 2,        ///< available
  STEP_PLAYING = 3,      ///< started
  STEP_CLEAR_TAIKI = 4,  ///< cleared; the map has yet to show it
  STEP_CLEAR = 5,        ///< cleared and shown
};

constexpr bool isCleared(StageStep step) { return step >= StageStep::STEP_CLEAR_TAIKI; }

}  // namespace tovra
