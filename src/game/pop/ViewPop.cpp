/*
 * Wires the card's way out, and moves a view's requests into the pop-up's own reports.
 */
#include "game/pop/ViewPop.h"

namespace tovra {

ViewPop::ViewPop(const rt::Layout& layout) : BasePop(layout) {
  dialogMC = &clip("mc_dialog");
  haikeiMC = &clip("mc_haikei");
  addCloseButton(dialogMC->clip("button_close"));
  onTap(*haikeiMC, [this] {
    // After restAfterTalk(), taps here are dropped until stepBackgroundRest() has counted the 12
    // frames down to 0.
    if (backgroundRest_ == 0) buttonFlg = BUTTON_CLOSE;
  });
}

void ViewPop::showWayOut() {
  closeButton->setVisible(!secondPopFlag);
  backButton->setVisible(secondPopFlag);
}

bool ViewPop::relay(int& field, int& report) {
  if (field <= 0) return false;
  report = std::exchange(field, 0);
  return true;
}

}  // namespace tovra
