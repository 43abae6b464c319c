// Words for ads and for the phone's own dialogs.
#include <algorithm>

#include "drive/Words.h"
#include "runtime/App.h"

namespace tovra::drive {
namespace {

/// How each full-screen ad is ended by a player who sits through it, and by one who does not.
struct WayOut {
  const char* ad;
  const char* watched;
  const char* skipped;
};

constexpr WayOut kWaysOut[] = {
    {"MaxExtension_VIDEO_AD/button_reward", "MaxExtension_VIDEO_AD/button_reward",
     "MaxExtension_VIDEO_AD/button_cancel"},
    {"MaxExtension_VIDEO_AD", "MaxExtension_VIDEO_AD/button_close", "MaxExtension_VIDEO_AD/button_cross"},
    {"PhoneVideo", "PhoneVideo/button_done", "PhoneVideo/button_cross"},
    {"InterAdMC", "InterAdMC/closeButton", "InterAdMC/closeButton"},
    {"Zengamen/ad_waku", "Zengamen/close_btn", "Zengamen/close_btn"},
    {"Appjisha/close_btn", "Appjisha/close_btn", "Appjisha/close_btn"},
};

/// A closed wall is not hidden but parked, so an ad counts only if a finger can reach it.
const WayOut* adOnShow() {
  const auto way =
      std::ranges::find_if(kWaysOut, [](const WayOut& w) { return Target(w.ad).reach().has_value(); });
  return way == std::end(kWaysOut) ? nullptr : way;
}

/// Unlike `tap`, it does not wait for pop-ups to rest: behind a video they are frozen.
void tapOverGame(Driver& driver, const Target& button) {
  driver.waitFor(button.text(), [&] { return button.reach().has_value(); });
  driver.tap(*button.reach());
}

void watchAd(Driver& driver, const Arguments& arguments) {
  const bool skip = !arguments.empty();
  if (skip && arguments[0] != "skip") throw Failure("expected \"skip\", not " + arguments[0]);
  driver.waitFor("an ad", adOnShow);
  const WayOut& way = *adOnShow();
  tapOverGame(driver, Target(skip ? way.skipped : way.watched));
  driver.waitFor("the game to resume", [] { return rt::app().frameRate() > 0; });
}

void permit(Driver& driver, const Arguments& arguments) {
  if (arguments[0] != "yes" && arguments[0] != "no") throw Failure("expected yes or no, not " + arguments[0]);
  tapOverGame(driver, Target(arguments[0] == "yes" ? "PhoneDialog/button_allow" : "PhoneDialog/button_deny"));
}

void sitThroughAds(Driver& driver, const Arguments&) {
  driver.onInterruption = [&driver] {
    if (adOnShow()) watchAd(driver, {});
  };
}

const Word kSitThroughAds{"sit-through-ads", "", sitThroughAds};
const Word kWatchAd{"watch-ad", "[skip]", watchAd};
const Word kPermit{"permit", "yes|no", permit};

}  // namespace
}  // namespace tovra::drive
