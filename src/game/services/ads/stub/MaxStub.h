// Stands in for the native ad extension on the desktop. It draws dummy ads over the app, and sends the same
// events as the extension, but within the call that causes them. It has one view of each format.
#pragma once

#include <memory>
#include <string>

#include "game/services/ads/MaxEvent.h"
#include "runtime/core/Signal.h"

namespace rt {
class Container;
class Stage;
}  // namespace rt

namespace tovra {

class MaxStubAdView;
class MaxStubBannerAdView;
class MaxStubVideoAdView;

class MaxStub {
 public:
  static constexpr const char* AD_LAYER_NAME = "MaxExtension_AdLayer";

  explicit MaxStub(rt::Stage& stage, double adScale = 2);
  ~MaxStub() { dispose(); }
  void dispose();

  void initialize();
  bool isInitialized() const { return isInitialized_; }

  void initInterstitialAd(const std::string& id);
  bool isReadyInterstitialAd() const { return isInitialized_; }
  void loadInterstitialAd() { raise(MaxEvent::DID_LOAD, interstitialId_); }
  bool showInterstitialAd();

  void initRewardedAd(const std::string& id);
  bool isReadyRewardedAd() const { return isInitialized_; }
  void loadRewarded() { raise(MaxEvent::DID_LOAD, rewardedId_); }
  bool showRewardedAd();

  void createMRec(const std::string& id);
  /// The centre is in stage coordinates.
  void updateMRecPosition(double pctWidth, int centerX, int centerY);
  void showMRec();
  void hideMRec();
  void destroyMRec();

  /// Throws std::invalid_argument for a position that is not centred from left to right.
  void createBanner(const std::string& id, const MaxAdViewPosition& position);
  void showBanner();
  void hideBanner();
  void destroyBanner();

  /// A code and a detail text.
  rt::Signal<const std::string&, const std::string&> status;

 private:
  void raise(std::string_view code, const std::string& id);
  void createVideoView();
  void showVideo(const std::string& title, const std::string& id);
  void closeVideo(const std::string& id, bool rewarded, bool failed);

  rt::Stage& stage_;
  const double adScale_;
  bool isInitialized_ = false;
  std::shared_ptr<rt::Container> layer_;
  std::shared_ptr<MaxStubVideoAdView> video_;
  std::shared_ptr<MaxStubAdView> mrec_;
  std::shared_ptr<MaxStubBannerAdView> banner_;
  std::string interstitialId_, rewardedId_, mrecId_, bannerId_;
};

}  // namespace tovra
