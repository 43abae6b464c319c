// The dummy ads of the desktop build: a rectangle, a banner, and a video that the player ends by a button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Projector.h"

namespace tovra {

/// A box that says what it is. Its size is the nominal one times `adScale`.
class MaxStubAdView : public rt::Clip {
 public:
  static constexpr int MREC_WIDTH = 300, MREC_HEIGHT = 250;

  MaxStubAdView(const rt::Layout& layout, const std::string& adUnitId, double scale,
                const std::string& title = "ダミーレクタン広告", int width = MREC_WIDTH,
                int height = MREC_HEIGHT);

  const double adScale;
  const int adWidth, adHeight;

 protected:
  rt::Clip& plate_ = clip("mc_plate");
};

/// Its plate changes its layout now and then, as a real banner changes with each ad.
class MaxStubBannerAdView : public MaxStubAdView {
 public:
  static constexpr int BANNER_WIDTH = 320, BANNER_HEIGHT = 50;

  MaxStubBannerAdView(const rt::Layout& layout, const std::string& adUnitId, double scale,
                      int refreshIntervalSec = 15);

  void startAutoRefresh();
  void stopAutoRefresh() { refreshTimer_.stop(); }
  void setAutoRefreshInterval(int sec);
  int getAutoRefreshInterval() const { return refreshIntervalSec_; }

 private:
  void takeLayout(int index);

  int layoutIndex_ = 0;
  int refreshIntervalSec_;
  rt::Timer refreshTimer_;
  rt::Connection tapListener_;
};

class MaxStubVideoAdView : public rt::Clip {
 public:
  using CloseCallback = std::function<void(bool rewarded, bool failed)>;

  explicit MaxStubVideoAdView(const rt::Layout& layout);

  void setTitle(const std::string& title);
  void setAdUnitId(const std::string& id);
  void setUseCloseButton() { offerReward(false); }
  void setUseRewardAndCancelButton() { offerReward(true); }
  /// Runs the film until the first press on a button, or the back key, which alone is reported.
  void setCloseEventCallback(CloseCallback callback);

 private:
  void offerReward(bool offered);
  void close(bool rewarded, bool failed);

  rt::Projector projector_{clip("mc_film")};
  CloseCallback closeCallback_;
  std::vector<rt::Connection> buttons_;
  rt::Connection backKey_;
};

}  // namespace tovra
