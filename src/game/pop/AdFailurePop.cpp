/*
 * Shows a notice with a single close button, taking the rectangle ad down while it is up.
 */
#include "game/pop/AdFailurePop.h"

namespace tovra {
namespace {

constexpr int kOpenEndFrame = 11;
constexpr int kCloseEndFrame = 18;

}  // namespace

RT_CLIP_CLASS(AdFailurePop);

AdFailurePop::AdFailurePop(const rt::Layout& layout) : BasePop(layout) {
  setAnimationEnds(kOpenEndFrame, kCloseEndFrame);
  dialogMC = &clip("mc_dialog");
  addCloseButton(dialogMC->clip("button_close"));
}

void AdFailurePop::popOpenFailure() {
  openCommon();
  dismissRectangleAd();
}

void AdFailurePop::play_loop() {
  if (takeButton() != BUTTON_CLOSE) return;
  closeCommon();
  // Raised as closing starts, without waiting for the animation to end.
  notifyParentAdActivate = 1;
}

}  // namespace tovra
