/*
 * Answers the calls of an ad library, which arrive as function names with loose arguments. call
 * cuts the name into a verb and an ad format and hands both to the callOn for full-screen ads or
 * the one for views. News goes back through send, on a later turn, so the app never hears of an
 * event inside the call that caused it. video_ holds the one full-screen ad that is playing, and
 * blocks others until it is cleared.
 */
#include "host/phone/PhoneAds.h"

#include <algorithm>
#include <utility>

#include "runtime/App.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"

namespace tovra::host {
namespace {

constexpr std::string_view kPrefix = "QRVMax";
/// The game's art ends here on the tallest screen, and so does the room for a banner.
constexpr rt::Rect kSafeArea{0, -75, 640, 1270};

template <class T>
T argument(const rt::ExtensionArguments& arguments, std::size_t index) {
  // A missing argument, or one of another type, becomes T{}. Nothing is converted: an int where a
  // double is expected reads as 0.
  const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
  return value ? *value : T{};
}

/// The device's screen, in stage units.
rt::Rect screen() {
  const rt::DeviceInfo& device = rt::app().device().info();
  return rt::app().deviceToStage().apply(rt::Rect{0, 0, 1.0 * device.screenWidth, 1.0 * device.screenHeight});
}

}  // namespace

// callOn reaches for the stage through rt::app(), so the app must still exist here.
PhoneAds::~PhoneAds() {
  callOn(banner_, "Destroy", {});
  callOn(rectangle_, "Destroy", {});
}

rt::ExtensionValue PhoneAds::call(std::string_view function, const rt::ExtensionArguments& arguments) {
  if (!function.starts_with(kPrefix)) return {};
  const std::string_view name = function.substr(kPrefix.size());
  // "LoadInterstitialAd" before "InterstitialAd" leaves "Load". Another format, or a name with no
  // verb, leaves nothing.
  const auto verbBefore = [name](std::string_view format) {
    return name.ends_with(format) ? name.substr(0, name.size() - format.size()) : "";
  };

  if (const auto verb = verbBefore("InterstitialAd"); !verb.empty())
    return callOn(interstitial_, verb, arguments);
  if (const auto verb = verbBefore("RewardedAd"); !verb.empty()) return callOn(rewarded_, verb, arguments);
  // The views do not return here, because "CreateBanner" must go on to placeBanner, which needs
  // the clip that callOn has just made.
  if (const auto verb = verbBefore("Banner"); !verb.empty()) callOn(banner_, verb, arguments);
  if (const auto verb = verbBefore("MRec"); !verb.empty()) callOn(rectangle_, verb, arguments);
  if (name == "CreateBanner") placeBanner(argument<std::string>(arguments, 1));
  if (name == "UpdateMRecPosition") {
    placeRectangle(argument<double>(arguments, 1), argument<int>(arguments, 2), argument<int>(arguments, 3));
  }

  // initialised_ turns true only as the message is delivered, so IsInitializedSdk does not run
  // ahead of it.
  if (name == "InitializeSdk") send("didInitializeSdk", "", [this] { initialised_ = true; });
  if (name == "IsInitializedSdk") return initialised_;
  if (name == "Mute" || name == "Unmute") muted_ = name == "Mute";
  if (name == "IsMuted") return muted_;
  // The privacy settings are accepted, as these ads learn nothing. There are no debuggers to show.
  if (name.starts_with("Set")) return true;
  return {};
}

rt::ExtensionValue PhoneAds::callOn(FullScreenAd& ad, std::string_view verb,
                                    const rt::ExtensionArguments& arguments) {
  if (verb == "Init") ad.unit = argument<std::string>(arguments, 0);
  // The ad is ready just before the app hears didLoad, so it can be shown from within that
  // handler.
  if (verb == "Load") send("didLoad", ad.unit, [&ad] { ad.loaded = true; });
  if (verb == "IsReady") return ad.loaded;
  if (verb == "Show") return show(ad);
  return {};
}

bool PhoneAds::show(FullScreenAd& ad) {
  // While a video plays, the test stops at video_ and the other ad stays loaded. Otherwise showing
  // uses the ad up, and it needs another Load.
  if (video_ || !std::exchange(ad.loaded, false)) {
    send("didFailToDisplay", ad.unit);
    return false;
  }
  video_.emplace(ad.rewarded, [this, &ad](PhoneVideo::Event event) {
    if (event == PhoneVideo::Event::Tapped) send("didClick", ad.unit);
    if (event == PhoneVideo::Event::Ended && ad.rewarded) send("didRewardUser", ad.unit);
    // video_ is not cleared here, as this very callback belongs to it. It goes on a later turn,
    // just before didHide, so that a handler of didHide can already show the next ad.
    if (event == PhoneVideo::Event::Closed) send("didHide", ad.unit, [this] { video_.reset(); });
  });
  send("didDisplay", ad.unit);
  return true;
}

void PhoneAds::callOn(View& view, std::string_view verb, const rt::ExtensionArguments& arguments) {
  rt::Stage& stage = rt::app().stage();
  if (verb == "Create") {
    view.unit = argument<std::string>(arguments, 0);
    // A second Create keeps the clip and reports didLoad again.
    if (!view.clip) view.clip = rt::make(view.clipName);
    send("didLoad", view.unit);
  }
  // Before Create and after Destroy, the other verbs have nothing to act on.
  if (!view.clip) return;
  if (verb == "Show" && !view.clip->parent()) stage.addChild(view.clip);
  if (verb == "Hide" || verb == "Destroy") view.clip->removeFromParent();
  if (verb == "Destroy") view.clip.reset();
}

// It is as wide as the stage, so only the row counts.
void PhoneAds::placeBanner(std::string_view position) {
  const rt::Rect room = screen().intersected(kSafeArea);
  // In a room from -75 with a height of 1270, a banner 100 high lies at -75 for the top, 1095 for
  // the bottom and 510 for any other position.
  const double share = position.starts_with("top") ? 0 : position.starts_with("bottom") ? 1 : 0.5;
  banner_.clip->setY(room.y + (room.height - banner_.clip->height()) * share);
}

void PhoneAds::placeRectangle(double shareOfWidth, int centreX, int centreY) {
  if (!rectangle_.clip) return;
  rt::Clip& clip = *rectangle_.clip;
  const rt::Point centre = rt::app().deviceToStage().apply(rt::Point{1.0 * centreX, 1.0 * centreY});
  // Measured against the unscaled width, so repeated calls do not add up: half of a 640 wide
  // screen for a clip of 300 gives 320 / 300. The scale is set before the position, which uses the
  // scaled size.
  clip.setScale(screen().width * shareOfWidth / clip.localBounds().width);
  clip.setPosition(centre.x - clip.width() / 2, centre.y - clip.height() / 2);
}

// Relies on rt::later running its calls in order, so that the front of outbox_ is the message
// being delivered. `first` changes the state before the emit, and a listener thus sees it changed.
void PhoneAds::send(const std::string& code, const std::string& unit, std::function<void()> first) {
  outbox_.push_back(rt::later([this, code, unit, first = std::move(first)] {
    outbox_.pop_front();
    if (first) first();
    status.emit(code, "AdUnitID:" + unit + ",AdNetworkName:Tovra");
  }));
}

}  // namespace tovra::host
