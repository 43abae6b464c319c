/*
 * Takes the tapped button each frame: close hides the dialog and sets notifyParentAdActivate,
 * another goes to act.
 */
#include "game/pop/LinkPop.h"

namespace tovra {

void LinkPop::play_loop() {
  const int button = takeButton();
  if (button == BUTTON_CLOSE) {
    popClose();
    notifyParentAdActivate = 1;
  } else if (button != 0) {
    act(button);
  }
}

void LinkPop::popClose() {
  closeCommon();
  _stat = 0;
}

}  // namespace tovra
