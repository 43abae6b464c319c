/*
 * Draws a route button's picture and its padlock. The unlock runs on the clip's own timeline, and
 * SwitchPop calls the key methods as it sees the labels and frames go by.
 */
#include "game/pop/SwitchButton.h"

#include <utility>

#include "game/shell/Shortcuts.h"
#include "game/toolkit/Tutility.h"

namespace tovra {
namespace {

constexpr int kPlainFrame = 1;
constexpr int kLockedFrame = 2;
constexpr int kUnlockFrame = 3;
constexpr double kKeyFadeStep = 0.1;

}  // namespace

RT_CLIP_CLASS(SwitchButton);

SwitchButton::SwitchButton(const rt::Layout& layout) : Clip(layout) { stop(); }

void SwitchButton::startInit(const std::string& tag) {
  if (std::exchange(started, true)) return;
  rt::Clip& base = clip("mc_base");
  emptyClip(base);
  addCentredBmp(base, "BMP_ROOT_" + tag);

  // TRUE_LAST starts out locked too, because its unlock animation plays later; ROCK is the face
  // that stays locked.
  const bool locked = tag == "ROCK" || tag == "TRUE_LAST";
  lockedMark.setVisible(locked);
  clip("mc_iu").setVisible(locked);
  openedMark.hide();
  gotoAndStop(locked ? kLockedFrame : kPlainFrame);
}

void SwitchButton::startUnlock() { gotoAndPlay(kUnlockFrame); }

void SwitchButton::changeKeyVis() {
  openedMark.show();
  lockedMark.hide();
}

void SwitchButton::keyAlphaDis() { Tutility::fadeTo(openedMark, 0, kKeyFadeStep); }

void SwitchButton::keyHide() {
  openedMark.hide();
  // Undoes the fade while the mark is hidden, so that the next `changeKeyVis` shows it in full.
  openedMark.setAlpha(1);
}

}  // namespace tovra
