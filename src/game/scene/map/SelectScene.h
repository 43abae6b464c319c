// The map, between stages: a tap on a pin enters a stage of that place. It hosts the history, the menu, the
// map's lessons and the review dialog; the pins themselves are MapBoard's.
#pragma once

#include <optional>

#include "game/pop/MenuHost.h"
#include "game/scene/BaseScene.h"
#include "game/scene/map/MapBoard.h"

namespace tovra {

class HistoryPop;
class TutorialPop;

class SelectScene : public BaseScene {
 public:
  explicit SelectScene(const rt::Layout& layout);

  void _start() override;
  void play_loop() override;
  void _delete() override;

  /// Only once the scene has started.
  const MapBoard& board() const { return *board_; }

 private:
  enum class Button { NONE = 0, BUTTON_HISTORY = 1, BUTTON_MENU = 2 };
  using enum Button;

  void stepPops();
  void act(Button button);
  void enterPlace(int place);

  TutorialPop& tutorialPop;
  HistoryPop& historyPop;
  MenuHost menu;
  std::shared_ptr<BasePop> reviewPop;
  std::optional<MapBoard> board_;

  // Input since the last frame. A frame that has no use for it drops it.
  Button buttonFlg = NONE;
  int touchFlg = 0;  ///< the place whose pin was tapped
};

}  // namespace tovra
