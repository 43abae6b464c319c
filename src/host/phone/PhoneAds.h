// The native side of the ad extension, for the phone profiles. It keeps the extension's calls and events, and
// shows ads of the game's own making. Every load succeeds.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "host/phone/PhoneVideo.h"
#include "runtime/device/Extension.h"

namespace tovra::host {

class PhoneAds : public rt::ExtensionContext {
 public:
  ~PhoneAds() override;

  rt::ExtensionValue call(std::string_view function, const rt::ExtensionArguments& arguments) override;

 private:
  struct FullScreenAd {
    const bool rewarded;
    std::string unit;
    bool loaded = false;
  };
  /// The banner or the rectangle.
  struct View {
    const char* clipName;
    std::string unit;
    std::shared_ptr<rt::Clip> clip;
  };

  /// The verb is what the function's name has between "QRVMax" and the format.
  rt::ExtensionValue callOn(FullScreenAd& ad, std::string_view verb, const rt::ExtensionArguments& arguments);
  void callOn(View& view, std::string_view verb, const rt::ExtensionArguments& arguments);
  bool show(FullScreenAd& ad);
  void placeBanner(std::string_view position);
  void placeRectangle(double shareOfWidth, int centreX, int centreY);

  /// Sends an event later, and in order, after doing `first`.
  void send(const std::string& code, const std::string& unit, std::function<void()> first = {});

  bool initialised_ = false, muted_ = false;
  FullScreenAd interstitial_{false}, rewarded_{true};
  View banner_{"PhoneBanner"}, rectangle_{"PhoneRectangle"};
  std::optional<PhoneVideo> video_;
  std::deque<rt::Connection> outbox_;
};

}  // namespace tovra::host
