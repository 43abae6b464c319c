/*
 * Turns a drag into a volume: the touch's place along the guide is stored through the subclass,
 * then the stored value is read back to place the knob.
 */
#include "game/pop/SoundSlider.h"

#include <utility>

#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/SoundMaster.h"
#include "runtime/core/Numbers.h"

namespace tovra {

RT_CLIP_CLASS(SoundBgmSlider);
RT_CLIP_CLASS(SoundSeSlider);

void BaseSoundSlider::checkAlreadyInstalled() {
  knob.setInputEnabled(false);
  guide.setInputEnabled(false);
}

void BaseSoundSlider::onDown(rt::Point point) {
  touchDownFlg = hitTestPoint(point);
  onMove(point);
}

void BaseSoundSlider::onMove(rt::Point point) {
  if (!touchDownFlg) return;
  // In steps of one percent: x 75 on a guide 150 wide gives 0.5, and x 180, past its end, gives
  // 1.2.
  changeVol(rt::toInt(guide.globalToLocal(point).x * 100 / guide.width()) / 100.0);
  refreshVol();
}

void BaseSoundSlider::onUp() {
  // The flag is cleared even when no sound is set, and a touch that began elsewhere plays nothing.
  if (std::exchange(touchDownFlg, false) && !touchSeStr.empty()) playSE(touchSeStr);
}

void BaseSoundSlider::placeKnob(double vol) { knob.setX(guide.width() * vol); }

void SoundBgmSlider::refreshVol() { placeKnob(game().soundMaster->bgmVol()); }

void SoundBgmSlider::changeVol(double value) { game().soundMaster->setBgmVol(value); }

void SoundSeSlider::refreshVol() { placeKnob(game().soundMaster->seVol()); }

void SoundSeSlider::changeVol(double value) { game().soundMaster->setSeVol(value); }

}  // namespace tovra
