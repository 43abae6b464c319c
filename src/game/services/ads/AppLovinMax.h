// The mediation client. It learns the ad units from the portal, starts the ad extension once the advertising
// id is in too, keeps one video of each kind loaded, and decides how each play has ended.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/services/ApiHelper.h"
#include "game/services/ads/AdTypes.h"
#include "game/services/ads/MaxExtension.h"

namespace tovra {

class AdManager;

class AppLovinMax : public BaseClass {
 public:
  using LoadCallback = std::function<void(bool success)>;

  static constexpr const char* VERSION = "1.7.0.0";
  /// A rewarded video that has been up this long earns its reward, whatever the extension says.
  static constexpr int FORCE_REWARDED_SEC = 15;

  explicit AppLovinMax(AdManager& adManager, bool enableDebug = false);
  void dispose();

  /// The id only holds the start back; an empty one counts too.
  void setIDFA(const std::string& idfa);
  void initSDK();
  bool checkReady(const std::string& adUnitId) const;
  /// Starts the loads that were put off while the app was suspended.
  void onActivate() override;

  /// A "no" starts a load, if none is under way or waiting.
  bool isReadyInterstitial() { return isReady(interstitial_); }
  bool isReadyRewardedAd() { return isReady(rewarded_); }
  void playInterstitial() { play(interstitial_); }
  void playRewardedAd() { play(rewarded_); }
  bool isPlayingVideoAd() const { return playing_ != nullptr; }
  bool isFinishedVideoAd() const { return isFinishedVideoAd_; }
  void setInterstitialLoadedCallback(LoadCallback callback) { interstitial_.observer = std::move(callback); }
  void setRewardedAdLoadedCallback(LoadCallback callback) { rewarded_.observer = std::move(callback); }

  bool isReadyBanner() const { return checkReady(adUnitIdBN_) && isLoadedBanner_; }
  void showBanner();
  void hideBanner();

  bool isReadyMRec() const { return checkReady(adUnitIdMR_) && isLoadedMRec_; }
  /// In stage units.
  void showMRec(double width, int centerX, int centerY);
  void hideMRec();

  bool isMuted() const { return extension_ && extension_->isMuted(); }
  void mute() { forward(&MaxExtension::mute); }
  void unmute() { forward(&MaxExtension::unmute); }
  void enableCreativeDebugger() { forward(&MaxExtension::enableCreativeDebugger); }
  void disableCreativeDebugger() { forward(&MaxExtension::disableCreativeDebugger); }
  void showDebugger() { forward(&MaxExtension::showMediationDebugger); }

 private:
  /// One of the two kinds of video, and the state of its loading.
  struct Video {
    const AdType type;
    std::string adUnitId;  ///< empty: the portal offers none
    bool isLoading = false;
    bool isSuspendedLoad = false;  ///< a retry waits for the app to resume
    int retryAttempt = 0;
    rt::Timer retryTimer;
    LoadCallback observer;

    bool isRewarded() const { return type == AdType::REWORDED_VIDEO; }
  };

  void forward(void (MaxExtension::*operation)());
  void onUnitIds(const std::string& reply);
  void onSdkReady();
  void onEvent(const MaxEvent& event);
  void onVideoEvent(Video& video, std::string_view type);
  std::optional<AdType> kindOf(const std::string& adUnitId) const;

  bool hasAd(const Video& video) const;
  bool isReady(Video& video);
  void load(Video& video);
  void onLoaded(Video& video, bool success);
  void retryLoad(Video& video);

  void play(Video& video);
  void checkForceGiveReward();
  void finishedVideoAd(Video* video, VideoAdResult result);
  void sendMRecPlacement();

  AdManager& adManager_;
  ApiHelper apiHelper_;
  std::unique_ptr<MaxExtension> extension_;
  rt::Connection eventListener_;
  bool hasIDFA_ = false;
  bool isCompletedApi_ = false;
  bool isInitializedSDK_ = false;

  Video interstitial_{AdType::INTERSTITIAL_VIDEO};
  Video rewarded_{AdType::REWORDED_VIDEO};
  Video* playing_ = nullptr;
  bool isFinishedVideoAd_ = false;
  bool isGiveReward_ = false;
  std::optional<std::int64_t> rewardStartTime_;
  rt::Timer rewardCallbackDelayTimer_;
  rt::Connection backKey_;

  std::string adUnitIdBN_, adUnitIdMR_;
  bool isLoadedBanner_ = false, isLoadedMRec_ = false;
  double pctMrecWidth_ = 1;
  int mrecCenterX_ = 0, mrecCenterY_ = 0;
};

}  // namespace tovra
