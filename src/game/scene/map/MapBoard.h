// The pins, fragment markers and name tags of the ten places, and the little show with which they greet a
// player who comes back: at most one clear, and then one reveal of all that it has unlocked.
#pragma once

#include <functional>
#include <vector>

#include "game/toolkit/AnimHelperManager.h"

namespace rt {
class Clip;
}

namespace tovra {

class MapTag;
class SelectPin;

class MapBoard {
 public:
  /// Stands a pin named "mc_pin<place>" at every place of the scene; none shows yet.
  MapBoard(rt::Clip& scene, const std::function<void(int place)>& onTap, std::function<void()> onRevealed);

  /// Sets pins, markers and tags by the player's progress.
  void layOut();
  /// False in a frame that belongs to a clear or a reveal, in which the rest of the map stands still.
  bool play_loop();

  /// Nothing is being shown, or is still to be.
  bool atRest() const;
  /// The stage that a tap on the place's pin would enter now, or 0.
  int stageAt(int place) const;

 private:
  enum class State {
    SCENE_STAT_TAIKI = 1,
    SCENE_STAT_KAIHO = 2,
    SCENE_STAT_CLEAR = 3,
    SCENE_STAT_SUB_CLEAR = 4
  };
  enum class Role { PIN_STAT_END, PIN_STAT_TAIKI, PIN_STAT_KAIHO_EFFECT, PIN_STAT_CLEAR_EFFECT };
  using enum State;
  using enum Role;
  /// The height from which a revealed pin drops.
  static constexpr double MOVE_LENGTH = 200;

  struct Place {
    SelectPin& pin;
    rt::Clip& marker;
    MapTag* tag;  ///< null if the layout has none
    rt::Point position;
    Role role = PIN_STAT_END;
    AnimHelperManager drop{};

    void showTag();
    void liftPin();
  };

  /// The stage must be on the map.
  Place& placeOf(int stageNo);
  void mark(int stageNo, Role role);
  void showStage(int stageNo);

  bool layOutEnding();
  void layOutStage(int stageNo);
  void layOutTags();

  void stepIdle();
  void decideClear();
  void startMarkerClear(int stageNo);
  void watchMarker();
  void watchClear();
  void markReveals();
  void startReveal();
  void watchReveal();

  std::vector<Place> places_;  ///< place 1 first
  std::function<void()> onRevealed_;
  State sceneStat = SCENE_STAT_TAIKI;
  // Requests to the next frame.
  bool isTaiki = false;
  bool isClearEffect = false;
  bool isKaihoEffect = false;
  int clearStageNo = 0;    ///< the stage whose pin is being cleared
  int subPinSetNo = 0;     ///< the fragment stage whose marker is
  bool pinFadeFlg = true;  ///< the cleared pin has yet to fly off
};

}  // namespace tovra
