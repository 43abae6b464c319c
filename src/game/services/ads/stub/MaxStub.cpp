/*
 * Plays the part of the ad extension with views in one named layer on the stage. The init and
 * create methods make the views, showing adds a view to the layer, hiding takes it off but keeps
 * it, and destroying drops it. Interstitial and rewarded videos share a single view, which
 * showVideo labels anew for each play and closeVideo takes down. Events go out through raise
 * within the call, so listeners run before the method returns.
 */
#include "game/services/ads/stub/MaxStub.h"

#include <stdexcept>

#include "game/services/ads/stub/MaxStubViews.h"
#include "runtime/App.h"
#include "runtime/display/Stage.h"

namespace tovra {
namespace {

// A layer left on the stage by an earlier stub is found by name and used again. Disposing of a
// stub leaves the layer in place.
std::shared_ptr<rt::Container> adLayerOf(rt::Stage& stage) {
  for (const auto& child : stage.children()) {
    const auto layer = std::dynamic_pointer_cast<rt::Container>(child);
    if (layer && layer->name() == MaxStub::AD_LAYER_NAME) return layer;
  }
  const auto layer = std::make_shared<rt::Container>();
  layer->setName(MaxStub::AD_LAYER_NAME);
  layer->setInputEnabled(false);
  stage.addChild(layer);
  return layer;
}

template <class View>
void release(std::shared_ptr<View>& view) {
  // A shown view is also held by the layer, so dropping the pointer alone would leave it on the
  // screen.
  if (view) view->removeFromParent();
  view.reset();
}

}  // namespace

MaxStub::MaxStub(rt::Stage& stage, double adScale)
    : stage_(stage), adScale_(adScale), layer_(adLayerOf(stage)) {}

void MaxStub::dispose() {
  // May run twice, once by hand and once from the destructor, as each step copes with a view that
  // is gone. It raises no events.
  destroyMRec();
  destroyBanner();
  release(video_);
}

void MaxStub::raise(std::string_view code, const std::string& id) {
  // This is the form that MaxEvent::fromStatus reads: the id "abc" arrives as adUnitID "abc".
  status.emit(std::string(code), "AdUnitID:" + id);
}

void MaxStub::initialize() {
  // Set before the event, so a listener that asks at once already gets true.
  isInitialized_ = true;
  raise(MaxEvent::DID_INITIALIZE_SDK, "null");
}

void MaxStub::initInterstitialAd(const std::string& id) {
  interstitialId_ = id;
  createVideoView();
}

void MaxStub::initRewardedAd(const std::string& id) {
  rewardedId_ = id;
  createVideoView();
}

void MaxStub::createVideoView() {
  if (!video_) video_ = rt::make<MaxStubVideoAdView>("MaxStubVideoAdView");
}

bool MaxStub::showInterstitialAd() {
  // There is no view until one of the two init methods has run, and then no event is raised
  // either.
  if (!video_) return false;
  video_->setUseCloseButton();
  showVideo("ダミー動画インタースティシャル", interstitialId_);
  return true;
}

bool MaxStub::showRewardedAd() {
  if (!video_) return false;
  video_->setUseRewardAndCancelButton();
  showVideo("ダミー動画リワード", rewardedId_);
  return true;
}

void MaxStub::showVideo(const std::string& title, const std::string& id) {
  video_->setTitle(title);
  video_->setAdUnitId(id);
  // The id is captured by value, so the closing events name the unit that was shown even if an
  // init method has changed the stored id since.
  video_->setCloseEventCallback([this, id](bool rewarded, bool failed) { closeVideo(id, rewarded, failed); });
  layer_->addChild(video_);
  raise(MaxEvent::DID_DISPLAY, id);
  // A real video pushes the app into the background.
  rt::app().deactivated.emit();
}

void MaxStub::closeVideo(const std::string& id, bool rewarded, bool failed) {
  video_->removeFromParent();
  // The app is active again before listeners hear how the video ended.
  rt::app().activated.emit();
  raise(failed ? MaxEvent::DID_FAIL_TO_DISPLAY : MaxEvent::DID_HIDE, id);
  // The reward follows the hide, so a listener must not take didHide alone to mean that there is
  // no reward.
  if (rewarded) raise(MaxEvent::DID_REWARD_USER, id);
}

void MaxStub::createMRec(const std::string& id) {
  mrecId_ = id;
  if (!mrec_) mrec_ = rt::make<MaxStubAdView>("MaxStubAdView", id, adScale_);
  raise(MaxEvent::DID_LOAD, id);
}

void MaxStub::updateMRecPosition(double pctWidth, int centerX, int centerY) {
  if (!mrec_) return;
  const double width = stage_.size().width * pctWidth;
  // Keeps the ad's proportions. With a stage 600 wide, a share of 0.5 and an ad of 600 by 500, the
  // view becomes 300 by 250, and a centre of (300, 400) puts its corner at (150, 275).
  const double height = width * mrec_->adHeight / mrec_->adWidth;
  mrec_->setScale(width / mrec_->localBounds().width);
  mrec_->setPosition(centerX - width / 2, centerY - height / 2);
}

void MaxStub::showMRec() {
  if (!mrec_) return;
  layer_->addChild(mrec_);
  raise(MaxEvent::DID_AD_EXPANDED, mrecId_);
}

void MaxStub::hideMRec() {
  if (!mrec_) return;
  mrec_->removeFromParent();
  raise(MaxEvent::DID_AD_COLLAPSED, mrecId_);
}

void MaxStub::destroyMRec() { release(mrec_); }

void MaxStub::createBanner(const std::string& id, const MaxAdViewPosition& position) {
  bannerId_ = id;
  if (!banner_) banner_ = rt::make<MaxStubBannerAdView>("MaxStubBannerAdView", id, adScale_);
  // The height left over beside the banner: with a stage of 960 and a banner of 100, the three
  // positions are at 0, 430 and 860.
  const double room = stage_.size().height - banner_->adHeight;
  if (position == MaxAdViewPosition::TOP_CENTER) {
    banner_->setY(0);
  } else if (position == MaxAdViewPosition::CENTERED) {
    banner_->setY(room / 2);
  } else if (position == MaxAdViewPosition::BOTTOM_CENTER) {
    banner_->setY(room);
  } else {
    throw std::invalid_argument("Not supported ad position. adPosition: " + position.getPosition());
  }
  raise(MaxEvent::DID_LOAD, id);
}

void MaxStub::showBanner() {
  if (!banner_) return;
  // Showing a banner that is already up does not restart its refresh, since a running timer is
  // left alone.
  layer_->addChild(banner_).startAutoRefresh();
  raise(MaxEvent::DID_AD_EXPANDED, bannerId_);
}

void MaxStub::hideBanner() {
  if (!banner_) return;
  banner_->removeFromParent();
  // Without this the layout would go on changing while the banner is out of sight.
  banner_->stopAutoRefresh();
  raise(MaxEvent::DID_AD_COLLAPSED, bannerId_);
}

void MaxStub::destroyBanner() {
  if (banner_) banner_->stopAutoRefresh();
  release(banner_);
}

}  // namespace tovra
