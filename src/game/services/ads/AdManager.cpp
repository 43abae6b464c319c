/*
 * Carries out what the game asks of its ads by passing it to AppLovinMax or to the maker's own
 * pages. For the banner and the rectangle, flags record what is wanted apart from what is on
 * screen, so ads can be hidden and brought back without asking the page. A video request goes
 * through acceptVideo(), which stores the event name and the callback; the mediation client then
 * calls willPlayVideo() and one of the finished callbacks, and finishVideo() resumes the app
 * before the answer goes out. Starting one of the maker's pages stops the other full-screen ones
 * and hides the views.
 */
#include "game/services/ads/AdManager.h"

#include <utility>

#include "game/services/MyAnalytics.h"
#include "game/services/Texts.h"
#include "game/services/ads/AppLovinMax.h"
#include "game/services/ads/InterAdMC.h"
#include "game/services/jisha/Appjisha.h"
#include "game/services/jisha/Zengamen.h"
#include "game/shell/Main.h"
#include "game/shell/MainShori.h"
#include "game/shell/OSInfo.h"
#include "runtime/App.h"
#include "runtime/core/Numbers.h"

namespace tovra {
namespace {

constexpr int kSinsaTimeoutSec = 30, kSinsaRetryDelaySec = 30;

std::int64_t now() { return rt::app().wallTime(); }
// Takes milliseconds and drops the fraction: 1,999 ms ago gives 1.
int secondsSince(std::int64_t time) { return static_cast<int>((now() - time) / 1000); }

}  // namespace

// maxAd_ is declared first, so the members after it do not exist yet when AppLovinMax receives
// *this; its constructor may keep the reference but must not call back. The three clocks start at
// the present, so a fresh launch counts as if an ad had just been shown.
AdManager::AdManager(bool enableDebugLog)
    : BaseClass("AdManager", enableDebugLog),
      maxAd_(std::make_unique<AppLovinMax>(*this, enableDebugLog)),
      lastCMTime_(now() / 1000),
      lastInterVideoAdTime_(now()),
      lastRewardedVideoAdTime_(now()) {
  if (OSInfo::isIos()) askForSinsaMode();
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
AdManager::~AdManager() = default;

void AdManager::setIDFA(const std::string& idfa) {
  // AppLovinMax rebuilds its extension on every setIDFA(), so a repeated id must stop here. The
  // first call gets through whatever the id is, since an unset optional equals no string.
  if (idfa_ == idfa) return;
  idfa_ = idfa;
  maxAd_->setIDFA(idfa);
}

void AdManager::onActivate() {
  BaseClass::onActivate();
  maxAd_->onActivate();
}

void AdManager::reset() {
  zengamenCnt = 0;
  resetInterAdCondition();
}

// Modes

void AdManager::askForSinsaMode() {
  sinsaApi_ = std::make_unique<ApiHelper>("SinsaCheckApi");
  sinsaApi_->successHandler = [this](const std::string& reply) { onSinsaReply(reply); };
  sinsaApi_->setUrl(main->portalUrl("/api_v1/get_shinsei.php?app_id=" + std::to_string(Main::appID)), true,
                    kSinsaTimeoutSec, kSinsaRetryDelaySec);
  sinsaApi_->sendRequest();
}

// The mode is on if the marker is missing, or if what is left without it equals this app's version
// exactly. With vNo "1.2.0", "sinsei_v_no=1.2.0" turns it on and "sinsei_v_no=1.3.0" turns it off.
// Until a reply comes, the mode is off.
void AdManager::onSinsaReply(const std::string& reply) {
  constexpr std::string_view kMarker = "sinsei_v_no=";
  constexpr std::size_t kLongestUsefulReply = 1 << 10;  // copying megabytes would hold up a frame
  std::string version(reply.substr(0, kLongestUsefulReply));
  texts::replaceFirst(version, kMarker, "");
  isSinsaMode_ = !texts::contains(reply, kMarker) || version == main->mainShori->vNo;
  // setHouchiOn() dereferences interAdMC_, which is null until useInterAdMC() has run.
  if (interAdMC_ && (isSinsaMode_ || isNoAdMode())) setHouchiOn(false);
  // Disposed but not deleted: this runs from the object's own successHandler, which resetting the
  // pointer would destroy while it is executing.
  sinsaApi_->dispose();
}

bool AdManager::isNoAdMode() const { return getFromDB("noad", 0).toNumber() == 1; }

// Closing also clears the flags, so switching the mode off again brings nothing back; the page has
// to ask anew.
void AdManager::enableAdFailureMode(bool enable) {
  isAdFailureMode_ = enable;
  if (enable && isShownFooter_) closeFooter();
  if (enable && isShownMRec_) closeRectan();
}

void AdManager::enableDebugMode(bool enable) {
  enable ? maxAd_->enableCreativeDebugger() : maxAd_->disableCreativeDebugger();
}

void AdManager::showVideoAdDebugger() { maxAd_->showDebugger(); }

// The banner and the rectangle

AdManager::Placement AdManager::Placement::of(const rt::DisplayObject& placeholder) {
  // The client wants a centre, not a corner: a 300 x 250 placeholder at (100, 200) gives the
  // centre (250, 325) and the width 300.
  const rt::Point corner = placeholder.localToGlobal({});
  return {{corner.x + placeholder.width() / 2, corner.y + placeholder.height() / 2}, placeholder.width()};
}

bool AdManager::isReadyFooter() const { return maxAd_->isReadyBanner() && !refusesViews(); }

void AdManager::showFooter() {
  if (refusesViews()) return;
  // Noted even while the static interstitial is up and the banner has to wait, so that
  // unHideAllAds() can show it later.
  isShownFooter_ = true;
  if (!_is_disp_interAdMC()) maxAd_->showBanner();
}

void AdManager::closeFooter() {
  isShownFooter_ = false;
  maxAd_->hideBanner();
}

bool AdManager::isReadyRectan() const { return maxAd_->isReadyMRec() && !refusesViews(); }

void AdManager::showRectan(const rt::DisplayObject& placeholder) {
  if (!refusesViews()) pagePlacement_ = Placement::of(placeholder);
  showRectan();
}

void AdManager::showRectan() {
  if (refusesViews()) return;
  isShownMRec_ = true;
  showMRecAt(pagePlacement_);
}

void AdManager::closeRectan() {
  isShownMRec_ = false;
  // The page and the static interstitial share one native rectangle. Whichever closes hands it
  // back to the other if that one still wants it, at its own placement.
  isShownInterAdMRec_ ? showMRecAt(interAdPlacement_) : maxAd_->hideMRec();
}

void AdManager::showInterAdRectan(const rt::DisplayObject& placeholder) {
  if (!refusesViews()) interAdPlacement_ = Placement::of(placeholder);
  showInterAdRectan();
}

void AdManager::showInterAdRectan() {
  if (refusesViews()) return;
  isShownInterAdMRec_ = true;
  showMRecAt(interAdPlacement_);
}

void AdManager::closeInterAdRectan() {
  isShownInterAdMRec_ = false;
  isShownMRec_ ? showMRecAt(pagePlacement_) : maxAd_->hideMRec();
}

void AdManager::showMRecAt(const Placement& placement) {
  maxAd_->showMRec(placement.width, rt::toInt(placement.centre.x), rt::toInt(placement.centre.y));
}

void AdManager::hideAllAds() {
  maxAd_->hideBanner();
  maxAd_->hideMRec();
}

void AdManager::unHideAllAds() {
  // While the static interstitial holds the rectangle, only that returns; the banner and the
  // page's rectangle stay hidden, with their flags kept.
  if (isShownInterAdMRec_) return showMRecAt(interAdPlacement_);
  if (isShownFooter_) maxAd_->showBanner();
  if (isShownMRec_) showMRecAt(pagePlacement_);
}

void AdManager::closeAllAdsAndJisha() {
  _stop_jishaZengamen();
  _stop_jishaWall();
  _stop_interAdMC();
  closeFooter();
  // Comes after _stop_interAdMC(), because a flag still set for the interstitial would make this
  // show the rectangle instead of hiding it.
  closeRectan();
}

// The static interstitial

void AdManager::useInterAdMC(InterAdHook interAdStartCallback, InterAdHook interAdEndCallback) {
  interAdMC_ = rt::make<InterAdMC>("InterAdMC");
  main->addChildAt(interAdMC_, 0);
  interAdStartCallback_ = std::move(interAdStartCallback);
  interAdEndCallback_ = std::move(interAdEndCallback);
}

bool AdManager::_is_disp_interAdMC() const { return interAdMC_ && interAdMC_->isShown(); }

bool AdManager::_start_interAdMC(InterAdType interAdType) {
  if (!interAdMC_ || isSinsaMode_ || isNoAdMode()) return false;
  interAdMC_->show(interAdType);
  return true;
}

void AdManager::_stop_interAdMC() {
  if (interAdMC_) interAdMC_->close();
}

// Unlike _start_interAdMC() and _stop_interAdMC(), these five do not test interAdMC_, so
// useInterAdMC() must have run.
void AdManager::interAdKeepTop() { interAdMC_->keepTop(); }
void AdManager::setHouchiOn(bool on, int sec) { interAdMC_->setHouchi(on, sec); }
bool AdManager::getHouchiOn() const { return interAdMC_->isEnabledHouchi(); }
void AdManager::setChudanFukkiOn(bool on) { interAdMC_->setChudanFukki(on); }
bool AdManager::getChudanFukkiOn() const { return interAdMC_->isEnabledChudanFukki(); }

// Keeps both arguments so that callInterAdEndCallback() can repeat them to the end hook.
void AdManager::callInterAdStartCallback(bool isVideoAd, InterAdType interAdType) {
  interAdIsVideo_ = isVideoAd;
  interAdType_ = interAdType;
  if (interAdStartCallback_) interAdStartCallback_(isVideoAd, interAdType);
}

void AdManager::callInterAdEndCallback() {
  if (interAdEndCallback_) interAdEndCallback_(interAdIsVideo_, interAdType_);
  interAdType_ = InterAdType::ANY;
}

int AdManager::getLastInterVideoSec() const { return secondsSince(lastInterVideoAdTime_); }
int AdManager::getLastRewardVideoSec() const { return secondsSince(lastRewardedVideoAdTime_); }
// This clock is kept in seconds, the other two in milliseconds, hence the factor.
int AdManager::getLastInterSec() const { return secondsSince(lastCMTime_ * 1000); }

void AdManager::resetInterAdCondition() {
  sceneChangeCount_ = 0;
  lastCMTime_ = now() / 1000;
  if (interAdMC_) interAdMC_->resetHouchiTime();
}

// Videos

bool AdManager::isReadyInterstitial() const { return maxAd_->isReadyInterstitial(); }
bool AdManager::isReadyRewardedAd() const { return maxAd_->isReadyRewardedAd(); }
bool AdManager::isPlayingVideoAd() const { return maxAd_->isPlayingVideoAd(); }

void AdManager::setInterstitialLoadCallback(LoadCallback callback) {
  maxAd_->setInterstitialLoadedCallback(std::move(callback));
}

void AdManager::setRewardedAdLoadCallback(LoadCallback callback) {
  maxAd_->setRewardedAdLoadedCallback(std::move(callback));
}

void AdManager::playInterstitial(const std::string& eventName, VideoCallback videoFinishedCallback,
                                 InterAdType interAdType) {
  // The start hook below runs only for a video that is accepted; a refused one has been answered
  // by now.
  if (!acceptVideo(eventName, std::move(videoFinishedCallback), &AdManager::isReadyInterstitial)) return;
  callInterAdStartCallback(true, interAdType);
  maxAd_->playInterstitial();
}

void AdManager::playRewardedAd(const std::string& placement, VideoCallback videoFinishedCallback) {
  if (!acceptVideo(placement, std::move(videoFinishedCallback), &AdManager::isReadyRewardedAd)) return;
  maxAd_->playRewardedAd();
}

// Name and callback are stored before the decision, so a refusal can be answered through
// reportVideo() as well. Skip mode is tested first: it answers FINISHED without asking for
// readiness, and it wins over failure mode. A refusal touches neither the clocks nor the
// analytics.
bool AdManager::acceptVideo(const std::string& eventName, VideoCallback callback,
                            bool (AdManager::*isReady)() const) {
  eventName_ = eventName;
  videoFinishedCallback_ = std::move(callback);
  if (!isVideoAdSkipMode_ && (this->*isReady)() && !isAdFailureMode_) return true;
  reportVideo(isVideoAdSkipMode_ ? VideoAdResult::FINISHED : VideoAdResult::FAILED);
  return false;
}

void AdManager::willPlayVideo() {
  _stop_jishaZengamen();
  _stop_jishaWall();
  _stop_interAdMC();
  // Paired with activate() in finishVideo().
  main->mainShori->deactivate();
}

void AdManager::finishedInterstitialCallback(VideoAdResult result) {
  // An interstitial that was broken off still counts as seen, so it restarts the clock and is
  // reported; FAILED and TIMEOUT do neither. A rewarded video counts only when FINISHED.
  const bool seen = result == VideoAdResult::FINISHED || result == VideoAdResult::CANCELED;
  if (seen) lastInterVideoAdTime_ = now();
  finishVideo(result, seen ? "IS-" : nullptr);
}

void AdManager::finishedRewardedAdCallback(VideoAdResult result) {
  const bool earned = result == VideoAdResult::FINISHED;
  if (earned) lastRewardedVideoAdTime_ = now();
  finishVideo(result, earned ? "RV-" : nullptr);
}

// The app resumes first, so the callback meets a running game. The event goes out before
// reportVideo(), which clears the name: "RV-" and "StageHint" make "RV-StageHint".
void AdManager::finishVideo(VideoAdResult result, const char* eventPrefix) {
  main->mainShori->activate();
  if (eventPrefix && !eventName_.empty()) main->mainShori->analytics->sendEvent(eventPrefix + eventName_);
  reportVideo(result);
}

void AdManager::reportVideo(VideoAdResult result) {
  eventName_.clear();
  // The member is emptied before the call, so a callback that requests the next video can store a
  // new one without losing it.
  if (const auto callback = std::exchange(videoFinishedCallback_, nullptr)) callback(result);
}

// The maker's own pages

void AdManager::useJishaZengamen(double haikeiAlpha) {
  jishaZengamenHaikeiAlpha_ = haikeiAlpha;
  buildZengamen();
}

void AdManager::buildZengamen() {
  if (!jishaZengamen_) jishaZengamen_ = rt::make<Zengamen>("Zengamen");
  // Dereferences the optional, so callers must make sure it is set, as both do.
  jishaZengamen_->set_alpha(*jishaZengamenHaikeiAlpha_);
}

bool AdManager::_is_disp_jishaZengamen() const {
  return jishaZengamen_ && jishaZengamen_->adZengamen.startFlg;
}

void AdManager::_start_jishaZengamen() {
  if (!jishaZengamenHaikeiAlpha_) return;
  buildZengamen();
  _stop_interAdMC();
  _stop_jishaWall();
  // Hiding comes after the stops, because closeInterAdRectan() can put the page's rectangle back
  // on the screen.
  hideAllAds();
  ++zengamenCnt;
  jishaZengamen_->_start();
}

void AdManager::_stop_jishaZengamen() {
  if (!jishaZengamen_) return;
  if (_is_disp_jishaZengamen()) jishaZengamen_->call_zengamen_stop(0);
  // The member is null before the page leaves the display list, so code that runs during the
  // removal finds no page. The next start builds a new one.
  std::exchange(jishaZengamen_, nullptr)->removeFromParent();
}

void AdManager::useJishaWall(Picture haikei, Picture closeButton, Picture title) {
  jishaWallPictures_ = {std::move(haikei), std::move(closeButton), std::move(title)};
}

bool AdManager::_is_disp_jishaWall() const { return jishaWall_ && jishaWall_->adZengamen.startFlg; }

void AdManager::_start_jishaWall() {
  if (!jishaWallPictures_) return;
  if (!jishaWall_) {
    // Bound by reference and not moved from, since each stop discards the wall and the next start
    // needs the pictures again.
    const auto& [haikei, closeButton, title] = *jishaWallPictures_;
    jishaWall_ = rt::make<Appjisha>("Appjisha", haikei, closeButton, title);
  }
  _stop_interAdMC();
  _stop_jishaZengamen();
  hideAllAds();
  jishaWall_->_start();
}

void AdManager::_stop_jishaWall() {
  if (!jishaWall_) return;
  if (_is_disp_jishaWall()) jishaWall_->call_stop(0);
  std::exchange(jishaWall_, nullptr)->removeFromParent();
}

}  // namespace tovra
