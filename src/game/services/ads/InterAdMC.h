// The static interstitial: a full-screen frame around the rectangle ad, with a close button. It also counts
// the time for which the player has been idle ("houchi"), and then shows itself.
#pragma once

#include <vector>

#include "game/services/ads/AdTypes.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"

namespace tovra {

class BaseInterAdMC : public rt::Clip {
 public:
  explicit BaseInterAdMC(const rt::Layout& layout);

  bool isShown() const { return isShown_; }
  bool isReadyAd() const;
  void show(InterAdType interAdType);
  void close();
  void keepTop();

  void setHouchi(bool on, int sec = -1);
  bool isEnabledHouchi() const { return isEnabledHouchi_; }
  void resetHouchiTime() { houchiFrameCount_ = 0; }
  /// Whether it may show when the player comes back to the app. Only the shell acts on that.
  void setChudanFukki(bool on) { isEnabledChudanFukki_ = on; }
  bool isEnabledChudanFukki() const { return isEnabledChudanFukki_; }

 protected:
  void setup(rt::DisplayObject& adDummy, rt::DisplayObject& closeButton, int defaultHouchiSec = 60);
  virtual void changeDispType(InterAdType /*interAdType*/) {}

 private:
  void checkHouchi();

  rt::DisplayObject* adDummy_ = nullptr;
  bool isShown_ = false;
  bool isEnabledHouchi_ = false;
  bool isEnabledChudanFukki_ = false;
  int houchiFrameCount_ = 0;
  int houchiFrameLimit_ = 0;
  rt::Connection closeListener_;
  std::vector<rt::Connection> touchListeners_;
  rt::Ticker houchiCheck_{[this] { checkHouchi(); }};
};

class InterAdMC : public BaseInterAdMC {
 public:
  explicit InterAdMC(const rt::Layout& layout);

 private:
  void changeDispType(InterAdType interAdType) override;
};

}  // namespace tovra
