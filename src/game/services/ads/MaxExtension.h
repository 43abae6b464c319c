// The bridge to the native ad extension on a phone, or to the dummy that stands in for it on the desktop.
// Anywhere else it is inert, and every question gets false.
//
// A phone's events come after the call that caused them and the dummy's come within it, so a caller sets its
// own state before each call.
#pragma once

#include <memory>
#include <string>

#include "game/services/ads/MaxEvent.h"
#include "runtime/device/Extension.h"

namespace rt {
class Stage;
}

namespace tovra {

class MaxStub;

class MaxExtension {
 public:
  static constexpr std::string_view EXTENSION_ID = "jp.quorvandel.Max";

  static bool isSupported();
  static std::string extensionVersion() { return rt::extensionVersion(EXTENSION_ID).value_or("ERROR"); }

  /// Throws if a phone lacks the extension.
  explicit MaxExtension(rt::Stage& stage, double stubAdScale = 2);
  ~MaxExtension();
  void dispose();

  void initialize(bool enableVerboseLogging = false);
  bool isInitializedSdk();

  // The dummy knows none of these.
  bool setHasUserConsent(bool hasUserConsent) { return call("QRVMaxSetHasUserConsent", {hasUserConsent}); }
  bool setIsAgeRestrictedUser(bool restricted) { return call("QRVMaxSetIsAgeRestrictedUser", {restricted}); }
  bool setDoNotSell(bool doNotSell) { return call("QRVMaxSetDoNotSell", {doNotSell}); }
  bool isMuted() { return call("QRVMaxIsMuted"); }
  void mute() { call("QRVMaxMute"); }
  void unmute() { call("QRVMaxUnmute"); }
  void showMediationDebugger() { call("QRVMaxShowMediationDebugger"); }
  void enableCreativeDebugger() { call("QRVMaxEnableCreativeDebugger"); }
  void disableCreativeDebugger() { call("QRVMaxDisableCreativeDebugger"); }

  void initInterstitialAd(const std::string& adUnitID);
  bool isReadyInterstitialAd();
  void loadInterstitialAd();
  bool showInterstitialAd();

  void initRewardedAd(const std::string& adUnitID);
  bool isReadyRewardedAd();
  void loadRewardedAd();
  bool showRewardedAd();

  void createBanner(const std::string& adUnitId, const MaxAdViewPosition& bannerPosition);
  void showBanner(const std::string& adUnitId);
  void hideBanner(const std::string& adUnitId);
  void destroyBanner(const std::string& adUnitId);

  void createMRec(const std::string& adUnitId);
  /// The width is a share of the screen's, and the centre is in device pixels.
  void updateMRecPosition(const std::string& adUnitId, double pctWidth, int centerX, int centerY);
  void showMRec(const std::string& adUnitId);
  void hideMRec(const std::string& adUnitId);
  void destroyMRec(const std::string& adUnitId);

  rt::Signal<const MaxEvent&> events;

 private:
  /// False without a context, and for a function that has no result.
  bool call(std::string_view function, const rt::ExtensionArguments& arguments = {});

  std::unique_ptr<rt::ExtensionContext> context_;
  std::unique_ptr<MaxStub> stub_;
  rt::Connection statusListener_;
};

}  // namespace tovra
