/*
 * Sends each ad call to the one backend that the constructor picked: a native context on iOS and
 * Android, or the stub on Windows. Either one reports through a status signal, which is parsed
 * into a MaxEvent and passed on through events. The ad methods look for the stub first and
 * otherwise go through call, which does nothing without a context. That is why the object can
 * still be called after dispose, or on a system with no backend.
 */
#include "game/services/ads/MaxExtension.h"

#include <stdexcept>

#include "game/services/Texts.h"
#include "game/services/ads/stub/MaxStub.h"
#include "runtime/App.h"
#include "runtime/device/Device.h"
#include "runtime/device/DeviceServices.h"

namespace tovra {
namespace {

// The system is recognised by its name somewhere in the manufacturer text.
bool madeFor(std::string_view system) {
  return texts::contains(rt::app().device().info().manufacturer, system);
}

bool isPhone() { return madeFor("iOS") || madeFor("Android"); }

}  // namespace

bool MaxExtension::isSupported() { return isPhone() || madeFor("Windows"); }

MaxExtension::MaxExtension(rt::Stage& stage, double stubAdScale) {
  // Both backends stay null here, so events never fires.
  if (!isSupported()) return;
  if (isPhone()) {
    context_ = rt::app().services().createContext(EXTENSION_ID);
    if (!context_) throw std::runtime_error("the ad extension is not installed");
  } else {
    stub_ = std::make_unique<MaxStub>(stage, stubAdScale);
  }
  // One backend surely exists by now, because a failed createContext has thrown.
  auto& status = stub_ ? stub_->status : context_->status;
  statusListener_ = status.connect([this](const std::string& code, const std::string& detail) {
    // An empty code would make an event without a type, so it is dropped.
    if (!code.empty()) events.emit(MaxEvent::fromStatus(code, detail));
  });
}

// Defined here because the header only declares MaxStub, and deleting it through the unique_ptr
// needs the full type.
MaxExtension::~MaxExtension() = default;

void MaxExtension::dispose() {
  // The listener goes first, so that nothing sent while a backend is torn down reaches events.
  statusListener_.reset();
  stub_.reset();
  context_.reset();
}

bool MaxExtension::call(std::string_view function, const rt::ExtensionArguments& arguments) {
  // Only a result equal to true counts as a yes.
  return context_ && context_->call(function, arguments) == rt::ExtensionValue(true);
}

void MaxExtension::initialize(bool enableVerboseLogging) {
  // The stub reports the finished start before this returns, so connect to events beforehand.
  if (stub_) return stub_->initialize();
  call("QRVMaxInitializeSdk", {enableVerboseLogging});
}

bool MaxExtension::isInitializedSdk() {
  return stub_ ? stub_->isInitialized() : call("QRVMaxIsInitializedSdk");
}

void MaxExtension::initInterstitialAd(const std::string& adUnitID) {
  if (stub_) return stub_->initInterstitialAd(adUnitID);
  call("QRVMaxInitInterstitialAd", {adUnitID});
}

bool MaxExtension::isReadyInterstitialAd() {
  // The stub's answer depends only on initialize having run, not on a load.
  return stub_ ? stub_->isReadyInterstitialAd() : call("QRVMaxIsReadyInterstitialAd");
}

void MaxExtension::loadInterstitialAd() {
  if (stub_) return stub_->loadInterstitialAd();
  call("QRVMaxLoadInterstitialAd");
}

bool MaxExtension::showInterstitialAd() {
  if (!stub_) return call("QRVMaxShowInterstitialAd");
  // By the time this returns, the stub has already sent its display event and the app's
  // deactivated signal.
  stub_->showInterstitialAd();
  return true;
}

void MaxExtension::initRewardedAd(const std::string& adUnitID) {
  if (stub_) return stub_->initRewardedAd(adUnitID);
  call("QRVMaxInitRewardedAd", {adUnitID});
}

bool MaxExtension::isReadyRewardedAd() {
  return stub_ ? stub_->isReadyRewardedAd() : call("QRVMaxIsReadyRewardedAd");
}

void MaxExtension::loadRewardedAd() {
  if (stub_) return stub_->loadRewarded();
  call("QRVMaxLoadRewardedAd");
}

bool MaxExtension::showRewardedAd() {
  if (!stub_) return call("QRVMaxShowRewardedAd");
  stub_->showRewardedAd();
  return true;
}

void MaxExtension::createBanner(const std::string& adUnitId, const MaxAdViewPosition& bannerPosition) {
  // The stub throws for positions at the left or right, while a phone is sent the name as text,
  // such as "bottom_center".
  if (stub_) return stub_->createBanner(adUnitId, bannerPosition);
  call("QRVMaxCreateBanner", {adUnitId, bannerPosition.getPosition()});
}

void MaxExtension::showBanner(const std::string& adUnitId) {
  // The stub holds a single banner, so it needs no id.
  if (stub_) return stub_->showBanner();
  call("QRVMaxShowBanner", {adUnitId});
}

void MaxExtension::hideBanner(const std::string& adUnitId) {
  if (stub_) return stub_->hideBanner();
  call("QRVMaxHideBanner", {adUnitId});
}

void MaxExtension::destroyBanner(const std::string& adUnitId) {
  if (stub_) return stub_->destroyBanner();
  call("QRVMaxDestroyBanner", {adUnitId});
}

void MaxExtension::createMRec(const std::string& adUnitId) {
  if (stub_) return stub_->createMRec(adUnitId);
  call("QRVMaxCreateMRec", {adUnitId});
}

void MaxExtension::updateMRecPosition(const std::string& adUnitId, double pctWidth, int centerX,
                                      int centerY) {
  if (stub_) return stub_->updateMRecPosition(pctWidth, centerX, centerY);
  call("QRVMaxUpdateMRecPosition", {adUnitId, pctWidth, centerX, centerY});
}

void MaxExtension::showMRec(const std::string& adUnitId) {
  if (stub_) return stub_->showMRec();
  call("QRVMaxShowMRec", {adUnitId});
}

void MaxExtension::hideMRec(const std::string& adUnitId) {
  if (stub_) return stub_->hideMRec();
  call("QRVMaxHideMRec", {adUnitId});
}

void MaxExtension::destroyMRec(const std::string& adUnitId) {
  // After this the stub ignores showing, hiding and moving until createMRec runs again.
  if (stub_) return stub_->destroyMRec();
  call("QRVMaxDestroyMRec", {adUnitId});
}

}  // namespace tovra
