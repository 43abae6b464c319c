/*
 * Runs the full-screen ad frame from show to close, and shows it unasked once the player has been
 * idle for long enough. The two methods form a pair around isShown_: show mutes the sound, hides
 * the other ads and reports the start, and close undoes this in turn and reports the end.
 * setHouchi switches the idle watch, in which a ticker counts frames up to a limit and touches set
 * the count back to zero.
 */
#include "game/services/ads/InterAdMC.h"

#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/toolkit/SoundMaster.h"

namespace tovra {
namespace {

constexpr int kUsualLook = 1, kIdleLook = 2;
constexpr bool kFromSystem = true;

AdManager& ads() { return *game().adManager; }

}  // namespace

BaseInterAdMC::BaseInterAdMC(const rt::Layout& layout) : Clip(layout) {
  hide();
  gotoAndStop(kUsualLook);
}

void BaseInterAdMC::setup(rt::DisplayObject& adDummy, rt::DisplayObject& closeButton, int defaultHouchiSec) {
  // The limit is in ticks of the idle check, so 60 seconds at 30 fps make 1800.
  houchiFrameLimit_ = defaultHouchiSec * game().fps;
  adDummy_ = &adDummy;
  closeListener_ = closeButton.listen(rt::PointerPhase::Up, [this](const rt::PointerEvent&) { close(); });
}

bool BaseInterAdMC::isReadyAd() const { return ads().isReadyInterAdRectan(); }

void BaseInterAdMC::show(InterAdType interAdType) {
  // A frame that is already up only mutes again, so the start callback runs once for each opening.
  if (isShown_) return game().soundMaster->sm.mute(kFromSystem);
  isShown_ = true;
  ads().callInterAdStartCallback(false, interAdType);
  changeDispType(interAdType);
  ads()._stop_jishaWall();
  ads()._stop_jishaZengamen();
  game().soundMaster->sm.mute(kFromSystem);
  ads().hideAllAds();
  ads().showInterAdRectan(*adDummy_);
  setVisible(true);
  keepTop();
}

void BaseInterAdMC::close() {
  if (!isShown_) return;
  // Cleared before the callbacks below, so a nested close returns at once.
  isShown_ = false;
  hide();
  game().setChildIndex(*this, 0);
  game().soundMaster->sm.unMute(kFromSystem);
  ads().closeInterAdRectan();
  ads().unHideAllAds();
  ads().callInterAdEndCallback();
  ads().interAdClosedCallback();
  ads().resetInterAdCondition();
}

void BaseInterAdMC::keepTop() { game().bringToFront(*this); }

void BaseInterAdMC::setHouchi(bool on, int sec) {
  isEnabledHouchi_ = on;
  resetHouchiTime();
  // With -1 the limit from setup or from an earlier call stays.
  if (sec != -1) houchiFrameLimit_ = sec * game().fps;

  touchListeners_.clear();
  // isEnabledHouchi() still answers with the requested value in these modes, though no check runs.
  if (!on || ads().isSinsaMode() || ads().isNoAdMode()) return houchiCheck_.stop();
  for (const auto phase : {rt::PointerPhase::Click, rt::PointerPhase::Move}) {
    touchListeners_.push_back(game().listen(phase, [this](const rt::PointerEvent&) { resetHouchiTime(); }));
  }
  houchiCheck_.start();
}

void BaseInterAdMC::checkHouchi() {
  // These conditions pause the count and do not clear it: at 1000 of 1800, it needs 800 more free
  // ticks afterwards.
  if (isShown_ || game().chudanFlg || !isReadyAd() || ads()._is_disp_jishaZengamen()) return;
  if (++houchiFrameCount_ < houchiFrameLimit_) return;
  resetHouchiTime();
  show(InterAdType::HOUCHI);
}

InterAdMC::InterAdMC(const rt::Layout& layout) : BaseInterAdMC(layout) {
  setup(clip("adDummy"), clip("closeButton"));
}

void InterAdMC::changeDispType(InterAdType interAdType) {
  gotoAndStop(interAdType == InterAdType::HOUCHI ? kIdleLook : kUsualLook);
}

}  // namespace tovra
