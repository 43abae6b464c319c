/*
 * Wraps a scroll pane in a pop-up: opening shows the pane, and a tap on close hides it and raises
 * a flag, on which ResultPop shows its ad again.
 */
#include "game/pop/ResultLogPop.h"

namespace tovra {

RT_CLIP_CLASS(ResultLogPop);

ResultLogPop::ResultLogPop(const rt::Layout& layout) : BasePop(layout) {
  addCloseButton(clip("button_close"));
}

void ResultLogPop::popOpen() {
  openDisp();
  dismissRectangleAd();
  log.show();
}

void ResultLogPop::play_loop() {
  if (takeButton() == BUTTON_CLOSE) {
    frameEnd();
    notifyParentAdActivate = 1;
    log.hide();
  }
  log.play_loop();
}

void ResultLogPop::remove() {
  log.remove();
  BasePop::remove();
}

}  // namespace tovra
