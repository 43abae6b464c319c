/*
 * Draws the dummy ads: a labelled plate, a banner that moves its plate about, and a video panel
 * whose buttons choose how the play ends. The banner changes its layout on a timer until a tap
 * stops that and steps to the next layout. The video's buttons and the back key all lead to close,
 * which hands the outcome to the callback set for that play.
 */
#include "game/services/ads/stub/MaxStubViews.h"

#include <array>
#include <utility>

#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

/// The art is drawn at twice the nominal size.
constexpr double kArtScale = 2;

/// The corner is given in shares of the banner's size.
struct PlateLayout {
  double scale, left, top;
};
// The full size, then two plates of 0.7 centred from left to right, as 0.15 + 0.7 + 0.15 = 1. The
// last one touches the bottom edge, as 0.3 + 0.7 = 1.
constexpr std::array<PlateLayout, 3> kPlateLayouts = {{{1, 0, 0}, {0.7, 0.15, 0}, {0.7, 0.15, 0.3}}};
constexpr int kPlateLayoutCount = kPlateLayouts.size();

std::string sizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

MaxStubAdView::MaxStubAdView(const rt::Layout& layout, const std::string& adUnitId, double scale,
                             const std::string& title, int width, int height)
    : Clip(layout), adScale(scale), adWidth(rt::toInt(width * scale)), adHeight(rt::toInt(height * scale)) {
  // The name carries the nominal size and the title the scaled one: 300 by 250 at scale 2 is named
  // "MaxExtension_300x250" and labelled 600x500.
  setName("MaxExtension_" + sizeText(width, height));
  // A scale of 2 shows the art as drawn, and a scale of 1 halves it.
  setScale(scale / kArtScale);
  plate_.field("txt_title").setText(title + " (" + sizeText(adWidth, adHeight) + ")");
  plate_.field("txt_unit").setText("AdUnitId: " + adUnitId);
}

MaxStubBannerAdView::MaxStubBannerAdView(const rt::Layout& layout, const std::string& adUnitId, double scale,
                                         int refreshIntervalSec)
    : MaxStubAdView(layout, adUnitId, scale, "ダミーバナー広告", BANNER_WIDTH, BANNER_HEIGHT),
      refreshIntervalSec_(refreshIntervalSec) {
  takeLayout(1);
  tapListener_ = plate_.listen(rt::PointerPhase::Up, [this](const rt::PointerEvent&) {
    // The tapped layout then stays until startAutoRefresh is called again.
    stopAutoRefresh();
    // The remainder wraps the index, so taps go from 1 to 2, then 0, then 1.
    takeLayout((layoutIndex_ + 1) % kPlateLayoutCount);
  });
}

void MaxStubBannerAdView::startAutoRefresh() {
  // Leaves a running timer alone, so repeated calls do not put off the next change.
  if (refreshTimer_.running()) return;
  refreshTimer_.start(refreshIntervalSec_ * 1000, [this] {
    takeLayout(MyUtil::xGetRandom(0, kPlateLayoutCount - 1));
    // Stopped first, because startAutoRefresh does nothing while the timer still counts as
    // running.
    stopAutoRefresh();
    startAutoRefresh();
  });
}

void MaxStubBannerAdView::setAutoRefreshInterval(int sec) {
  refreshIntervalSec_ = sec;
  // A stopped timer stays stopped and takes the new interval at its next start. A running one
  // begins again with the full new interval.
  if (!refreshTimer_.running()) return;
  stopAutoRefresh();
  startAutoRefresh();
}

void MaxStubBannerAdView::takeLayout(int index) {
  layoutIndex_ = index;
  const PlateLayout& layout = kPlateLayouts[index];
  plate_.setScale(layout.scale);
  // Measured in the art's own units, before the view's scale applies: for a nominal width of 320,
  // a left share of 0.15 gives 0.15 * 320 * 2 = 96.
  plate_.setPosition(layout.left * BANNER_WIDTH * kArtScale, layout.top * BANNER_HEIGHT * kArtScale);
}

MaxStubVideoAdView::MaxStubVideoAdView(const rt::Layout& layout) : Clip(layout) {
  setName("MaxExtension_VIDEO_AD");
  const auto bind = [this](const char* button, bool rewarded, bool failed) {
    buttons_.push_back(clip(button).listen(rt::PointerPhase::Down,
                                           [=, this](const rt::PointerEvent&) { close(rewarded, failed); }));
  };
  bind("button_cross", false, false);
  bind("button_close", false, false);
  // The only way to earn the reward. No button reports both a reward and a failure.
  bind("button_reward", true, false);
  bind("button_cancel", false, false);
  bind("button_fail", false, true);
}

void MaxStubVideoAdView::setTitle(const std::string& title) {
  field("txt_title").setText(title + " (VideoAd)");
}

void MaxStubVideoAdView::setAdUnitId(const std::string& id) { field("txt_unit").setText("AdUnitId: " + id); }

void MaxStubVideoAdView::offerReward(bool offered) {
  // The plain close button and the reward parts exclude each other, while button_cross and
  // button_fail are left as they are.
  clip("button_close").setVisible(!offered);
  for (const char* part : {"button_reward", "button_cancel", "mc_advice"}) clip(part).setVisible(offered);
}

void MaxStubVideoAdView::setCloseEventCallback(CloseCallback callback) {
  // Needed before each play, since close uses the callback up.
  closeCallback_ = std::move(callback);
  projector_.start();
  // As on a phone, where the key would never reach the suspended game behind the video.
  backKey_ = rt::app().takeBackKey([this] { close(false, false); });
}

void MaxStubVideoAdView::close(bool rewarded, bool failed) {
  projector_.stop();
  // The back key is given up before the callback runs, so the game has it again by then.
  backKey_.reset();
  // The member is emptied before the call. A second press then finds nothing to report, and a
  // callback set from within the call for a next video is not lost.
  if (const auto callback = std::exchange(closeCallback_, nullptr)) callback(rewarded, failed);
}

}  // namespace tovra
