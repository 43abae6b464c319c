// The first scene of every run. Its start button leads a new player straight into stage 1, and everyone else
// to the map.
#pragma once

#include <array>

#include "game/scene/BaseScene.h"

namespace tovra {

class BasePop;
class EffectStarMC;

class TitleScene : public BaseScene {
 public:
  using BaseScene::BaseScene;

  void _start() override;
  void play_loop() override;
  void _remove() override;
  void _delete() override;

 private:
  enum class State {
    SCENE_STAT_END = 0,  ///< not started, or leaving
    SCENE_STAT_TAIKI = 1,
    SCENE_STAT_JISHA_TAIKI = 2,  ///< an ad covers the title
  };
  enum class Button { NONE, BUTTON_START, BUTTON_SHARE, BUTTON_LINE, BUTTON_APP, BUTTON_PRIVACY };
  using enum State;
  using enum Button;
  static constexpr int STAR_MAX = 4;

  void bindButtons();
  void setStarAnim();
  void chooseBackground();
  void act(Button button);
  void startGame();
  /// Makes the dialog at its first need.
  BasePop& dialog(std::shared_ptr<BasePop>& pop, std::string_view className);

  State sceneStat = SCENE_STAT_END;
  Button buttonFlg = NONE;
  std::array<EffectStarMC*, STAR_MAX> starEffectVec{};
  std::shared_ptr<BasePop> sharePop, linePop;
};

}  // namespace tovra
