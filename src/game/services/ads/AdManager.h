// The facade of all ads: the footer banner, the rectangle, interstitials, rewarded videos and the maker's own
// pages ("jisha"). No ad source stands behind it yet, so no ad is ever ready and every video fails.
#pragma once

#include <functional>
#include <string>

#include "game/services/ads/AdTypes.h"
#include "game/shell/BaseClass.h"
#include "game/shell/BitmapDataMaster.h"

namespace rt {
class DisplayObject;
}

namespace tovra {

class AdManager : public BaseClass {
 public:
  using VideoCallback = std::function<void(VideoAdResult)>;
  using InterAdHook = std::function<void(bool isVideoAd, InterAdType kubun)>;

  AdManager() : BaseClass("AdManager") {}

  void useJishaZengamen(double /*haikeiAlpha*/ = 0.6) {}
  void useJishaWall(Picture /*haikei*/, Picture /*closeButton*/, Picture /*title*/) {}
  void useInterAdMC(InterAdHook /*interAdStartCallback*/ = {}, InterAdHook /*interAdEndCallback*/ = {}) {}
  void setIDFA(const std::string& /*idfa*/) {}
  void reset() { zengamenCnt = 0; }

  bool isSinsaMode() const { return false; }
  bool isNoAdMode() const { return false; }
  bool isVideoAdSkipMode() const { return false; }

  void showFooter() {}
  void closeFooter() {}
  /// Centred on the placeholder, and as wide as it.
  void showRectan(rt::DisplayObject& /*placeholder*/) {}
  void closeRectan() {}
  /// Take the banner and the rectangle off the screen for a while, and bring them back.
  void hideAllAds() {}
  void unHideAllAds() {}
  void closeAllAdsAndJisha() {}

  /// The interstitials for an idle player and for one who comes back.
  void setHouchiOn(bool /*on*/, int /*sec*/ = -1) {}
  void setChudanFukkiOn(bool on) { chudanFukkiOn_ = on; }
  bool getChudanFukkiOn() const { return chudanFukkiOn_; }

  int getLastInterVideoSec() const { return 0; }
  int getLastRewardVideoSec() const { return 0; }
  int getLastInterChangeCnt() const { return 0; }
  void addSceneChangeCnt() {}
  void resetInterAdCondition() {}

  /// The static interstitial.
  bool isReadyInterAdRectan() const { return false; }
  bool _is_disp_interAdMC() const { return false; }
  bool _start_interAdMC(InterAdType /*interAdType*/ = InterAdType::ANY) { return false; }
  void _stop_interAdMC() {}
  void interAdKeepTop() {}
  void callInterAdEndCallback() {}

  /// Videos. The callback runs exactly once, and inside the call when no video can play.
  bool isReadyInterstitial() const { return false; }
  bool isReadyRewardedAd() { return false; }
  bool isPlayingInterstitial() const { return false; }
  bool isPlayingVideoAd() const { return false; }
  void playInterstitial(const std::string& /*eventName*/, VideoCallback videoFinishedCallback,
                        InterAdType /*interAdType*/ = InterAdType::ANY) {
    videoFinishedCallback(VideoAdResult::FAILED);
  }
  /// The placements are "StageHint", "StageAnser" and "AfterStory".
  void playRewardedAd(const std::string& /*placement*/, VideoCallback callback) {
    callback(VideoAdResult::FAILED);
  }

  /// The maker's full-screen ad and app wall.
  void _start_jishaZengamen() { ++zengamenCnt; }
  void _stop_jishaZengamen() {}
  bool _is_disp_jishaZengamen() const { return false; }
  void _start_jishaWall() {}
  void _stop_jishaWall() {}
  bool _is_disp_jishaWall() const { return false; }

  /// How often the full-screen ad has been started since launch or the last restart.
  int zengamenCnt = 0;

 private:
  bool chudanFukkiOn_ = false;
};

}  // namespace tovra
