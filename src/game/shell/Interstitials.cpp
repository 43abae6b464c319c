/*
 * Picks a video or the static ad for a scene change and starts it through the ad manager. A video
 * ends in a callback, which closes the round or falls back to the static ad.
 */
#include "game/shell/Interstitials.h"

#include "game/services/ads/AdManager.h"

namespace tovra {

bool Interstitials::mayShow() const {
  if (adManager_.isSinsaMode() || adManager_.isNoAdMode() || adManager_._is_disp_interAdMC()) return false;
  return adManager_.isReadyInterstitial() || adManager_.isReadyInterAdRectan();
}

bool Interstitials::onScreen() const {
  return adManager_._is_disp_interAdMC() || adManager_.isPlayingInterstitial();
}

bool Interstitials::start(const std::string& eventTag) {
  if (adManager_.isReadyInterstitial()) {
    // The callback holds a bare `this`, so this object must outlive the video.
    adManager_.playInterstitial(eventTag, std::bind_front(&Interstitials::interstitialFinishedCallback, this),
                                InterAdType::SCENE_CHANGE);
    return true;
  }
  if (!adManager_.isReadyInterAdRectan()) return false;
  adManager_._start_interAdMC(InterAdType::SCENE_CHANGE);
  return true;
}

void Interstitials::interstitialFinishedCallback(VideoAdResult result) {
  // A canceled video counts like a finished one; other results try the static ad instead.
  if (result == VideoAdResult::FINISHED || result == VideoAdResult::CANCELED) {
    adManager_.callInterAdEndCallback();
    adManager_.resetInterAdCondition();
  } else if (adManager_.isReadyInterAdRectan()) {
    adManager_._start_interAdMC(InterAdType::SCENE_CHANGE);
  } else {
    adManager_.callInterAdEndCallback();
  }
}

}  // namespace tovra
