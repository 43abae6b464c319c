/*
 * Runs the mediation SDK through MaxExtension: an interstitial, a rewarded video, a banner and a
 * rectangle. Start-up waits for two things in either order, the unit ids from the portal and a
 * call to setIDFA(); then initSDK() builds the extension, whose initialization event leads to
 * onSdkReady(), where the ads are created. From there on, onEvent() drives loading, retries and
 * the end of a video. The video on screen is held in playing_, and finishedVideoAd() clears it
 * before reporting to AdManager and loading the next.
 */
#include "game/services/ads/AppLovinMax.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/shell/MainShori.h"
#include "game/shell/OSInfo.h"
#include "runtime/App.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Stage.h"
#include "runtime/net/Url.h"

namespace tovra {
namespace {

constexpr int kApiTimeoutSec = 10, kApiRetryDelaySec = 5;
/// Four ids fit many times over. Decoding megabytes of anything else would hold up a frame.
constexpr std::size_t kLongestUnitReply = 16 << 10;
/// The wait before another load doubles this many times.
constexpr int kLargestBackOff = 4;
/// The reward may be announced a little after the video has closed.
constexpr int kRewardGraceMs = 1000;

/// One axis of the way from stage units to device pixels.
struct Axis {
  double stage;    ///< the stage's extent, and
  double display;  ///< the screen's, in stage units
  double screen;   ///< the screen's, and
  double window;   ///< the window's, in pixels
  // Pixels per stage unit.
  double scale;

  // The stage is centred on the screen, so half the spare room is added. With stage 640, display
  // 720 and scale 2, iOS turns 100 into (100 + 40) * 2 = 280. Elsewhere, with a screen of 1440
  // pixels, it is 200 + (1440 - 1280) / 2 = 280, less half of what the window lacks: a window of
  // 1400 gives 260.
  int toPixels(int value) const {
    if (OSInfo::isWindows()) return value;  // the dummy draws on the stage itself
    if (OSInfo::isIos()) return rt::toInt(rt::toInt(value + (display - stage) / 2) * scale);
    const int onScreen = rt::toInt(rt::toInt(value * scale) + (screen - stage * scale) / 2);
    return rt::toInt(onScreen - (screen - window) / 2);
  }
};

}  // namespace

AppLovinMax::AppLovinMax(AdManager& adManager, bool enableDebug)
    : BaseClass("AppLovinMax", enableDebug),
      adManager_(adManager),
      apiHelper_("AppLovinMax_API", enableDebug) {
  isSupportedPlatform = OSInfo::isIos() || OSInfo::isAndroid() || OSInfo::isWindows();
  // Without the request no unit ids arrive, so initSDK() never gets past its first test and later
  // calls fall through.
  if (!isSupportedPlatform) return;
  logInfo(std::string("AppLovinMax() @ ") + VERSION + ", extension " + MaxExtension::extensionVersion());
  apiHelper_.successHandler = [this](const std::string& reply) { onUnitIds(reply); };
  apiHelper_.setUrl(main->portalUrl("/api_v1/get_max.php?app_id=" + std::to_string(Main::appID)), true,
                    kApiTimeoutSec, kApiRetryDelaySec);
  apiHelper_.sendRequest();
}

void AppLovinMax::dispose() {
  // Cleared first, so that checkReady() refuses whatever is still called from here on.
  isInitializedSDK_ = false;
  for (rt::Timer* timer : {&interstitial_.retryTimer, &rewarded_.retryTimer, &rewardCallbackDelayTimer_}) {
    timer->stop();
  }
  backKey_.reset();
  apiHelper_.dispose();
  if (extension_) {
    extension_->destroyBanner(adUnitIdBN_);
    extension_->destroyMRec(adUnitIdMR_);
    extension_.reset();
  }
  exit();
}

void AppLovinMax::forward(void (MaxExtension::*operation)()) {
  if (extension_) (*extension_.*operation)();
}

// Starting up

void AppLovinMax::onUnitIds(const std::string& reply) {
  // These two replies are final and are not asked for again, whereas one that is too long or
  // cannot be parsed is retried.
  if (reply.empty() || reply == "&chd=0") return;
  const auto units = reply.size() <= kLongestUnitReply ? rt::UrlVariables::parse(reply) : std::nullopt;
  if (!units) return apiHelper_.retryRequest();

  // Every platform but iOS reads the "and" keys, Windows included: "max_in_and", for example.
  const std::string platform = OSInfo::isIos() ? "ios" : "and";
  rewarded_.adUnitId = units->get("max_re_" + platform);
  interstitial_.adUnitId = units->get("max_in_" + platform);
  adUnitIdBN_ = units->get("max_ban_" + platform);
  adUnitIdMR_ = units->get("max_rec_" + platform);
  // One id is enough to go on; checkReady() keeps the ads without an id switched off.
  if ((rewarded_.adUnitId + interstitial_.adUnitId + adUnitIdBN_ + adUnitIdMR_).empty()) return;

  isCompletedApi_ = true;
  initSDK();
  apiHelper_.dispose();
}

void AppLovinMax::setIDFA(const std::string& /*idfa*/) {
  hasIDFA_ = true;
  initSDK();
}

void AppLovinMax::initSDK() {
  // Both setIDFA() and onUnitIds() end up here, and whichever comes second starts the SDK.
  if (!hasIDFA_ || !isCompletedApi_) return;
  isInitializedSDK_ = false;
  extension_.reset();
  try {
    extension_ = std::make_unique<MaxExtension>(rt::app().stage());
    // Connected before initialize(), so that the event that announces a ready SDK cannot be
    // missed.
    eventListener_ = extension_->events.connect([this](const MaxEvent& event) { onEvent(event); });
    extension_->initialize(isEnabledDebugLog);
  } catch (const std::exception& error) {
    logError(std::string("initSDK() @ ") + error.what());
    // Without an extension checkReady() stays false, so the game goes on without these ads.
    extension_.reset();
  }
}

void AppLovinMax::onSdkReady() {
  // Must be set before the tests below, since checkReady() asks for it.
  isInitializedSDK_ = true;
  if (isEnabledDebugLog) extension_->enableCreativeDebugger();
  if (checkReady(interstitial_.adUnitId)) {
    extension_->initInterstitialAd(interstitial_.adUnitId);
    load(interstitial_);
  }
  if (checkReady(rewarded_.adUnitId)) {
    extension_->initRewardedAd(rewarded_.adUnitId);
    load(rewarded_);
  }
  if (checkReady(adUnitIdBN_)) {
    extension_->createBanner(adUnitIdBN_, MaxAdViewPosition::BOTTOM_CENTER);
    // Kept off the screen until showBanner() is called.
    hideBanner();
  }
  if (checkReady(adUnitIdMR_)) {
    extension_->createMRec(adUnitIdMR_);
    hideMRec();
  }
}

bool AppLovinMax::checkReady(const std::string& adUnitId) const {
  return extension_ && isInitializedSDK_ && !adUnitId.empty();
}

// The extension's events

std::optional<AdType> AppLovinMax::kindOf(const std::string& adUnitId) const {
  // A unit that was not configured has an empty id too, and would otherwise match an event that
  // names no unit.
  if (adUnitId.empty()) return std::nullopt;
  if (adUnitId == interstitial_.adUnitId) return AdType::INTERSTITIAL_VIDEO;
  if (adUnitId == rewarded_.adUnitId) return AdType::REWORDED_VIDEO;
  if (adUnitId == adUnitIdBN_) return AdType::FOOTER;
  if (adUnitId == adUnitIdMR_) return AdType::RECTANGLE;
  return std::nullopt;
}

void AppLovinMax::onEvent(const MaxEvent& event) {
  const std::string& type = event.type;
  if (type == MaxEvent::DID_INITIALIZE_SDK) return onSdkReady();
  // Both reward tests come before the event is handed on, because onVideoEvent() reads
  // isGiveReward_ to choose the result.
  if (type == MaxEvent::DID_REWARD_USER) isGiveReward_ = true;
  if (type == MaxEvent::DID_HIDE || type == MaxEvent::DID_FAIL_TO_DISPLAY) checkForceGiveReward();

  const std::optional<AdType> kind = kindOf(event.adUnitID);
  if (kind == interstitial_.type) return onVideoEvent(interstitial_, type);
  if (kind == rewarded_.type) return onVideoEvent(rewarded_, type);

  const bool loaded = type == MaxEvent::DID_LOAD;
  if (!loaded && type != MaxEvent::DID_FAIL_TO_LOAD) return;
  if (kind == AdType::FOOTER) isLoadedBanner_ = loaded;
  if (kind == AdType::RECTANGLE) {
    isLoadedMRec_ = loaded;
    // A rectangle that has just loaded is given the latest placement again.
    if (loaded) sendMRecPlacement();
  }
}

void AppLovinMax::onVideoEvent(Video& video, std::string_view type) {
  // The flag is read when this runs, not when it is made, so a reward announced during the grace
  // period still counts. With the video closed at 0 ms and the reward at 300 ms, the timer reports
  // FINISHED at 1000 ms; with no reward it reports CANCELED.
  const auto finishUnlessRewardedWith = [this](VideoAdResult result) {
    finishedVideoAd(playing_, isGiveReward_ ? VideoAdResult::FINISHED : result);
  };
  if (type == MaxEvent::DID_LOAD || type == MaxEvent::DID_FAIL_TO_LOAD) {
    onLoaded(video, type == MaxEvent::DID_LOAD);
  } else if (type == MaxEvent::DID_CLICK) {
    // A tap on a rewarded video counts as earning the reward.
    isGiveReward_ = video.isRewarded();
    adManager_.tapVideoAdCallback();
  } else if (type == MaxEvent::DID_FAIL_TO_DISPLAY) {
    finishUnlessRewardedWith(VideoAdResult::FAILED);
  } else if (type == MaxEvent::DID_HIDE && video.isRewarded()) {
    // The game is still frozen, and a second press meant for the video would leave the stage, unrewarded.
    backKey_ = rt::app().takeBackKey([] {});
    rewardCallbackDelayTimer_.start(kRewardGraceMs,
                                    [=] { finishUnlessRewardedWith(VideoAdResult::CANCELED); });
  } else if (type == MaxEvent::DID_HIDE) {
    // An interstitial has nothing to earn, so closing it is reported at once, without the wait.
    finishedVideoAd(playing_, VideoAdResult::FINISHED);
  }
}

// Loading videos

bool AppLovinMax::hasAd(const Video& video) const {
  if (!checkReady(video.adUnitId)) return false;
  return video.isRewarded() ? extension_->isReadyRewardedAd() : extension_->isReadyInterstitialAd();
}

// Can be polled: load() ignores the request while the video is loading, waiting for a retry or
// playing.
bool AppLovinMax::isReady(Video& video) {
  if (hasAd(video)) return true;
  load(video);
  return false;
}

void AppLovinMax::load(Video& video) {
  if (!checkReady(video.adUnitId) || hasAd(video)) return;
  if (video.isLoading || video.retryTimer.running() || playing_ == &video) return;
  video.isLoading = true;
  video.isRewarded() ? extension_->loadRewardedAd() : extension_->loadInterstitialAd();
}

void AppLovinMax::onLoaded(Video& video, bool success) {
  video.isLoading = false;
  if (success) {
    video.retryAttempt = 0;
    video.retryTimer.stop();
  } else {
    retryLoad(video);
  }
  // The observer runs after the state is settled, and its exceptions are logged here so that they
  // do not escape into the extension's event.
  try {
    if (video.observer) video.observer(success);
  } catch (const std::exception& error) {
    logError(std::string("onLoaded() @ ") + error.what());
  }
}

void AppLovinMax::retryLoad(Video& video) {
  if (main->chudanFlg) {
    // No timer starts while the app is suspended; onActivate() picks the load up from this flag.
    video.isSuspendedLoad = true;
    return;
  }
  video.retryAttempt = std::min(video.retryAttempt + 1, kLargestBackOff);
  // The waits are 2, 4, 8 and 16 seconds, then 16 each time until a load succeeds and resets the
  // count.
  video.retryTimer.start(1000 << video.retryAttempt, [this, &video] {
    // Stopped first, or load() could take the timer as still running and turn the request away.
    video.retryTimer.stop();
    if (!main->chudanFlg) return load(video);
    if (!hasAd(video)) video.isSuspendedLoad = true;
  });
}

void AppLovinMax::onActivate() {
  BaseClass::onActivate();
  for (Video* video : {&interstitial_, &rewarded_}) {
    if (std::exchange(video->isSuspendedLoad, false)) load(*video);
  }
}

// Playing videos

void AppLovinMax::play(Video& video) {
  if (playing_) return finishedVideoAd(playing_, VideoAdResult::FAILED);
  // With nothing to play, the failure still goes through AdManager so that the caller gets an
  // answer, and a new load is tried.
  if (!hasAd(video)) return finishedVideoAd(&video, VideoAdResult::FAILED);

  playing_ = &video;
  video.isRewarded() ? adManager_.willPlayRewardedAdCallback() : adManager_.willPlayInterstitialCallback();
  // Cleared before the video shows, so that a reward from an earlier one cannot carry over.
  isGiveReward_ = false;
  isFinishedVideoAd_ = false;
  if (video.isRewarded()) {
    rewardStartTime_ = rt::app().uptime();
    extension_->showRewardedAd();
  } else {
    extension_->showInterstitialAd();
  }
}

// A rewarded video that has been up for FORCE_REWARDED_SEC earns its reward even if none was
// announced. The start time is taken out as it is read, so it serves one play only; uptime()
// counts milliseconds.
void AppLovinMax::checkForceGiveReward() {
  const auto start = std::exchange(rewardStartTime_, std::nullopt);
  if (start && rt::app().uptime() - *start >= FORCE_REWARDED_SEC * 1000) isGiveReward_ = true;
}

void AppLovinMax::finishedVideoAd(Video* video, VideoAdResult result) {
  isFinishedVideoAd_ = true;
  // Cleared before AdManager is told, because its callback may start another video and play()
  // would take this one as still running. It also lets load() below accept the same video.
  playing_ = nullptr;
  backKey_.reset();
  // A late event after the end finds playing_ null and stops here, so a play is not reported
  // twice.
  if (!video) return;
  video->isRewarded() ? adManager_.finishedRewardedAdCallback(result)
                      : adManager_.finishedInterstitialCallback(result);
  load(*video);
}

// The banner and the rectangle

void AppLovinMax::showBanner() {
  if (checkReady(adUnitIdBN_)) extension_->showBanner(adUnitIdBN_);
}

void AppLovinMax::hideBanner() {
  if (checkReady(adUnitIdBN_)) extension_->hideBanner(adUnitIdBN_);
}

void AppLovinMax::showMRec(double width, int centerX, int centerY) {
  if (!checkReady(adUnitIdMR_)) return;
  const MainShori& device = *main->mainShori;
  const Axis across{Main::stageWidth, device.originalDisplayWidth, device.screenResolutionX,
                    device.STAGE_WIDTH, device.screenScale};
  const Axis down{Main::stageHeight, device.originalDisplayHeight, device.screenResolutionY,
                  device.STAGE_HEIGHT, device.screenScale};
  // A share of the display's width, not a percentage: 320 of 640 units gives 0.5.
  pctMrecWidth_ = width / main->displayWidth;
  mrecCenterX_ = across.toPixels(centerX);
  mrecCenterY_ = down.toPixels(centerY);
  // Sent before showing, so the rectangle does not appear at its previous place first.
  sendMRecPlacement();
  extension_->showMRec(adUnitIdMR_);
}

void AppLovinMax::hideMRec() {
  if (checkReady(adUnitIdMR_)) extension_->hideMRec(adUnitIdMR_);
}

// Does not test extension_: showMRec() has checked it, and the load event comes from the extension
// itself.
void AppLovinMax::sendMRecPlacement() {
  extension_->updateMRecPosition(adUnitIdMR_, pctMrecWidth_, mrecCenterX_, mrecCenterY_);
}

}  // namespace tovra
