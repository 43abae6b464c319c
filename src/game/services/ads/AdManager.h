// The facade of all ads: the footer banner, the rectangle, interstitials, rewarded videos and the maker's own
// pages ("jisha"). Its callers decide when an ad shows; it remembers what they want, keeps the full-screen
// ads out of each other's way, and suspends the app while a video plays.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/services/ads/AdTypes.h"
#include "game/shell/BaseClass.h"
#include "game/shell/BitmapDataMaster.h"
#include "runtime/display/Geometry.h"

namespace rt {
class DisplayObject;
}

namespace tovra {

class ApiHelper;
class AppLovinMax;
class Appjisha;
class InterAdMC;
class Zengamen;

class AdManager : public BaseClass {
 public:
  using VideoCallback = std::function<void(VideoAdResult)>;
  using LoadCallback = std::function<void(bool success)>;
  using InterAdHook = std::function<void(bool isVideoAd, InterAdType kubun)>;

  explicit AdManager(bool enableDebugLog = false);
  ~AdManager() override;

  void useJishaZengamen(double haikeiAlpha = 0.6);
  void useJishaWall(Picture haikei, Picture closeButton, Picture title);
  void useInterAdMC(InterAdHook interAdStartCallback = {}, InterAdHook interAdEndCallback = {});
  /// No ad but the maker's own loads before this.
  void setIDFA(const std::string& idfa);
  const std::optional<std::string>& IDFA() const { return idfa_; }
  const std::optional<std::string>& ad_id() const { return idfa_; }
  void onActivate() override;
  void reset();

  /// While the store reviews this version ("sinsa"), and for a player who is free of ads, only rewarded
  /// videos and the maker's own pages show.
  bool isSinsaMode() const { return isSinsaMode_; }
  bool sinsaCheck() const { return !isSinsaMode_; }
  bool isNoAdMode() const;

  bool isReadyFooter() const;
  bool isShownFooter() const { return isShownFooter_; }
  void showFooter();
  void closeFooter();

  bool isReadyRectan() const;
  bool isShownRectan() const { return isShownMRec_; }
  /// Over the placeholder, whose origin is its top left corner; without one, where it last was.
  void showRectan(const rt::DisplayObject& placeholder);
  void showRectan();
  void closeRectan();

  /// Take the banner and the rectangle off the screen for a while, and bring them back.
  void hideAllAds();
  void unHideAllAds();
  void closeAllAdsAndJisha();

  /// The interstitials for an idle player and for one who comes back. They need `useInterAdMC`.
  void setHouchiOn(bool on, int sec = -1);
  bool getHouchiOn() const;
  void setChudanFukkiOn(bool on);
  bool getChudanFukkiOn() const;

  /// What the check for an interstitial at a scene change goes by.
  int getLastInterVideoSec() const;
  int getLastRewardVideoSec() const;
  int getLastInterSec() const;
  int getLastInterChangeCnt() const { return sceneChangeCount_; }
  void addSceneChangeCnt() { ++sceneChangeCount_; }
  void resetInterAdCondition();

  /// The static interstitial. Starting it does not test that it is ready.
  bool isReadyInterAdRectan() const { return isReadyRectan(); }
  bool _is_disp_interAdMC() const;
  bool _start_interAdMC(InterAdType interAdType = InterAdType::ANY);
  void _stop_interAdMC();
  void interAdKeepTop();
  void callInterAdStartCallback(bool isVideoAd, InterAdType interAdType);
  void callInterAdEndCallback();

  /// Videos. The callback runs exactly once: after the app has resumed, or inside the call when no video can
  /// play. A readiness test that says no also starts a load.
  bool isReadyInterstitial() const;
  bool isReadyRewardedAd() const;
  bool isPlayingVideoAd() const;
  bool isPlayingInterstitial() const { return isPlayingVideoAd(); }
  bool isPlayingRewardedAd() const { return isPlayingVideoAd(); }
  void playInterstitial(const std::string& eventName, VideoCallback videoFinishedCallback,
                        InterAdType interAdType = InterAdType::ANY);
  /// The placements are "StageHint", "StageAnser" and "AfterStory".
  void playRewardedAd(const std::string& placement, VideoCallback videoFinishedCallback);
  void setInterstitialLoadCallback(LoadCallback callback);
  void setRewardedAdLoadCallback(LoadCallback callback);

  /// The maker's full-screen ad and app wall.
  void _start_jishaZengamen();
  void _stop_jishaZengamen();
  bool _is_disp_jishaZengamen() const;
  void _start_jishaWall();
  void _stop_jishaWall();
  bool _is_disp_jishaWall() const;

  // For the static interstitial, which holds the rectangle while it is up.
  void showInterAdRectan(const rt::DisplayObject& placeholder);
  void showInterAdRectan();
  void closeInterAdRectan();
  void interAdClosedCallback() {}

  // For the mediation client.
  void willPlayInterstitialCallback() { willPlayVideo(); }
  void willPlayRewardedAdCallback() { willPlayVideo(); }
  void finishedInterstitialCallback(VideoAdResult result);
  void finishedRewardedAdCallback(VideoAdResult result);
  void tapVideoAdCallback() const { logInfo("tapVideoAdCallback() @ tapped"); }

  // For debugging: videos finish at once; banner, rectangle and videos all fail; the extension's own views.
  void enableVideoAdSkipMode(bool enable = true) { isVideoAdSkipMode_ = enable; }
  bool isVideoAdSkipMode() const { return isVideoAdSkipMode_; }
  void enableAdFailureMode(bool enable = true);
  bool isAdFailureMode() const { return isAdFailureMode_; }
  void enableDebugMode(bool enable = true);
  void showVideoAdDebugger();

  // Older names.
  void _adStopAll() { closeAllAdsAndJisha(); }
  void _adActiveAll() { unHideAllAds(); }
  void _adChudanAll() { hideAllAds(); }

  /// How often the full-screen ad has been started since launch or the last restart.
  int zengamenCnt = 0;

 private:
  /// Where the rectangle goes, in stage units.
  struct Placement {
    rt::Point centre;
    double width = 0;

    static Placement of(const rt::DisplayObject& placeholder);
  };
  struct WallPictures {
    Picture haikei, closeButton, title;
  };

  void askForSinsaMode();
  void onSinsaReply(const std::string& reply);
  bool refusesViews() const { return isSinsaMode_ || isAdFailureMode_ || isNoAdMode(); }
  void showMRecAt(const Placement& placement);
  void buildZengamen();

  /// Takes the request on; false if it has been answered already.
  bool acceptVideo(const std::string& eventName, VideoCallback callback, bool (AdManager::*isReady)() const);
  void willPlayVideo();
  /// `eventPrefix` is null for a play that is not reported.
  void finishVideo(VideoAdResult result, const char* eventPrefix);
  void reportVideo(VideoAdResult result);

  std::unique_ptr<AppLovinMax> maxAd_;
  std::unique_ptr<ApiHelper> sinsaApi_;
  std::optional<std::string> idfa_;
  bool isSinsaMode_ = false;
  bool isVideoAdSkipMode_ = false;
  bool isAdFailureMode_ = false;

  bool isShownFooter_ = false, isShownMRec_ = false;  ///< what the page wants, even while it is hidden
  bool isShownInterAdMRec_ = false;
  Placement pagePlacement_, interAdPlacement_;

  std::shared_ptr<InterAdMC> interAdMC_;
  InterAdHook interAdStartCallback_, interAdEndCallback_;
  InterAdType interAdType_ = InterAdType::ANY;
  bool interAdIsVideo_ = false;
  int sceneChangeCount_ = 0;

  std::string eventName_;
  VideoCallback videoFinishedCallback_;
  std::int64_t lastCMTime_;                                      ///< in seconds since 1970
  std::int64_t lastInterVideoAdTime_, lastRewardedVideoAdTime_;  ///< in milliseconds

  std::optional<double> jishaZengamenHaikeiAlpha_;  ///< set once the full-screen ad is in use
  std::optional<WallPictures> jishaWallPictures_;   ///< likewise for the wall
  std::shared_ptr<Zengamen> jishaZengamen_;
  std::shared_ptr<Appjisha> jishaWall_;
};

}  // namespace tovra
