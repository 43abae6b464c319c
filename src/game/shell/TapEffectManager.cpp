/*
 * Shows a short animation where the player taps, from a fixed pool of clips made in advance. A
 * click only stores its position; the next tick of playLoop() takes it and starts an idle clip
 * there. A clip counts as idle when it is hidden, which stopAnim() ensures.
 */
#include "game/shell/TapEffectManager.h"

#include <algorithm>
#include <utility>

#include "game/services/ads/AdManager.h"
#include "game/shell/Loading.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "game/toolkit/Tutility.h"

namespace tovra {

namespace {

constexpr double kParkedX = 2000;

bool sceneIsCovered() {
  AdManager& ads = *game().adManager;
  return game().sceneController->loading->isShown() || ads._is_disp_interAdMC() ||
         ads._is_disp_jishaZengamen() || ads._is_disp_jishaWall() || ads.isPlayingVideoAd();
}

}  // namespace

EffectMC::EffectMC(const rt::Layout& layout) : Clip(layout) { Tutility::toEnabled(*this, false); }

void EffectMC::startAnim(double posX, double posY) {
  // Rewinds first, since stopAnim() leaves the clip on its last frame, where playLoop() would end
  // it again at once.
  gotoAndStop(1);
  Tutility::_playAllMovieClips(*this);
  setPosition(posX, posY);
  show();
  if (parent()) parent()->bringToFront(*this);
}

void EffectMC::stopAnim() {
  hide();
  gotoAndStop(totalFrames());
  Tutility::_stopAllMovieClips(*this);
  setX(kParkedX);
}

void EffectMC::playLoop() {
  if (isDisp() && currentFrame() == totalFrames()) stopAnim();
}

TapEffectManager::TapEffectManager(bool enable) {
  for (int i = 0; i < TAP_EFFECT_MAX; ++i) {
    effects_.push_back(rt::make<EffectMC>("EffectMC"));
    game().addChild(effects_.back()).stopAnim();
  }
  if (enable) effectEnable();
}

TapEffectManager::~TapEffectManager() {
  // The game's display tree shares the clips, so dropping the vector alone would leave them there.
  for (const auto& effect : effects_) effect->removeFromParent();
}

void TapEffectManager::effectEnable() {
  ticker_.start();
  clicks_ = game().listen(rt::PointerPhase::Click,
                          [this](const rt::PointerEvent& event) { tapPos_ = event.stage; });
}

void TapEffectManager::effectDisable() {
  ticker_.stop();
  clicks_.reset();
  effectAllStop();
}

void TapEffectManager::effectAllStop() {
  for (const auto& effect : effects_) effect->stopAnim();
}

void TapEffectManager::playLoop() {
  // The tap is taken even if the scene turns out to be covered, so it cannot burst late once the
  // cover is gone.
  const auto tap = std::exchange(tapPos_, std::nullopt);
  // Finished clips are freed before the search below, so one that ends in this tick can serve this
  // tap. With all 30 busy, the tap shows nothing.
  for (const auto& effect : effects_) effect->playLoop();
  if (!tap || sceneIsCovered()) return;
  const auto idle = std::ranges::find_if_not(effects_, &EffectMC::isDisp);
  if (idle != effects_.end()) (*idle)->startAnim(tap->x, tap->y);
}

}  // namespace tovra
