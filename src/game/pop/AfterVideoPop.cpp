/*
 * Puts a two-way choice to the player and turns the latched tap into one of two reports for the
 * host. It never starts its own closing.
 */
#include "game/pop/AfterVideoPop.h"

#include "game/data/Tables.h"
#include "game/shell/Main.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

constexpr int kOpenEndFrame = 47;
constexpr int kCloseEndFrame = 119;

}  // namespace

AfterVideoPop::AfterVideoPop(const rt::Layout& layout, int stageNo) : BasePop(layout) {
  setAnimationEnds(kOpenEndFrame, kCloseEndFrame);
  dialogMC = &clip("mc_dialog");
  // Written once, at construction, so one instance serves one stage.
  dialogMC->field("text_kakeraName").setText(main.dataTable->getStageKakeraName(stageNo));
  addButton(interestedButton, BUTTON_INTERESTED);
  addButton(noInterestedButton, BUTTON_NO_INTERESTED);
}

void AfterVideoPop::popOpen() {
  openCommon();
  dismissRectangleAd();
}

void AfterVideoPop::play_loop() {
  const int button = takeButton();
  if (button == BUTTON_INTERESTED) notifyParentAfterView = 1;
  if (button == BUTTON_NO_INTERESTED) notifyParentNotInterested = 1;
  // With both buttons off, a second tap cannot add the opposite report while the host acts on the
  // first.
  if (button != 0) changeButtonEnabled(false);
}

void AfterVideoPop::changeButtonEnabled(bool enable) {
  interestedButton.setInputEnabled(enable);
  noInterestedButton.setInputEnabled(enable);
}

}  // namespace tovra
