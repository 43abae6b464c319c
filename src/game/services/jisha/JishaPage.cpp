/*
 * Loads a portal page into a web view and judges by its title whether it may be shown. _set() has
 * to come first, since it creates the view that load() uses. The view's events lead to
 * onPageLoaded() or onFailure(), which record the result in `ngFlg_`. A good page that arrives
 * while `startFlg` is false is remembered but not shown.
 */
#include "game/services/jisha/JishaPage.h"

#include <stdexcept>

#include "game/services/Texts.h"
#include "game/shell/Main.h"
#include "game/shell/MainShori.h"
#include "game/shell/OSInfo.h"
#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/Device.h"
#include "runtime/device/HostSettings.h"

namespace tovra {
namespace {

constexpr const char* kCacheBuster = "&xram=";
constexpr int kLargestXram = 1000;
constexpr double kParkedY = -2000;

}  // namespace

// One side keeps the stage's size and the other follows the screen's proportions. With a stage of
// 640 by 960, a screen of 1536 by 2048 gives 2048 * 640 < 1536 * 960, so the width becomes 1536 *
// 960 / 2048 = 720. A screen of 1080 by 2160 keeps the width and gets a height of 1280.
JishaDisplay JishaDisplay::measure() {
  JishaDisplay display{Main::stageWidth, Main::stageHeight};
  if (OSInfo::isWindows()) return display;
  const rt::DeviceInfo& device = rt::app().device().info();
  if (device.screenHeight * Main::stageWidth < device.screenWidth * Main::stageHeight) {
    display.width = device.screenWidth * Main::stageHeight / device.screenHeight;
  } else {
    display.height = device.screenHeight * Main::stageWidth / device.screenWidth;
  }
  return display;
}

JishaPage::JishaPage(const std::string& pathAndQuery, Reports reports)
    : adUrl_(game().portalUrl(pathAndQuery) +
             "&airVer=" + std::to_string(rt::toInt(MainShori::getAirVerFromManifest())) + "&platform=native"),
      reports_(std::move(reports)) {}

void JishaPage::_set(const rt::Rect& area) {
  area_ = area;
  if (!webView_) {
    rt::WebView::Events& events = webView_.emplace().events();
    listeners_.push_back(events.complete.connect([this] { onPageLoaded(); }));
    listeners_.push_back(events.error.connect([this] { onFailure(); }));
    listeners_.push_back(
        events.locationChanging.connect([this](rt::WebView::Navigation& to) { onLocationChanging(to); }));
  }
  park();
}

bool JishaPage::isErrorTitle(std::string_view title) {
  // The search starts at index 1: "404 Not Found" is still caught by its "Not", while "Notes"
  // passes.
  for (const char* word : {"404", "Not", "ページが"}) {
    if (title.find(word, 1) != std::string_view::npos) return true;
  }
  return title.empty();
}

bool JishaPage::load() {
  adUrl_ram_ = adUrl_ + kCacheBuster + std::to_string(MyUtil::xGetRandom(1, kLargestXram));
  compFlg = false;
  try {
    webView_->loadURL(adUrl_ram_);
    return true;
  } catch (const std::exception&) {
    onFailure();
    // Set again because the error report may have led to a _stop() that put `ngFlg_` back to None,
    // as it does in the full-screen ad.
    ngFlg_ = Result::Failed;
    return false;
  }
}

void JishaPage::showPage() {
  webView_->setViewPort(area_);
  reports_.complete();
}

void JishaPage::park() {
  if (webView_) webView_->setViewPort({area_.x, kParkedY, area_.width, area_.height});
}

void JishaPage::onPageLoaded() {
  if (isErrorTitle(webView_->title())) return onFailure();
  ngFlg_ = Result::Good;
  compFlg = true;
  if (startFlg) showPage();
}

void JishaPage::onFailure() {
  ngFlg_ = Result::Failed;
  park();
  reports_.error();
}

// A link on the page itself opens in the browser. Redirects, reloads and the ad network's own links stay
// here.
void JishaPage::onLocationChanging(rt::WebView::Navigation& navigation) const {
  const std::string& clickHost = rt::app().hosts().clickHost;
  if (!clickHost.empty() && texts::contains(navigation.url, clickHost)) return;
  // `compFlg` is false during a load, so redirects pass until the page has been judged.
  const bool onOwnPage = compFlg && webView_->location() == adUrl_ram_;
  if (!onOwnPage || navigation.url == adUrl_ram_ || navigation.url == adUrl_) return;
  navigation.cancelled = true;
  MyUtil::webOpen(navigation.url);
}

}  // namespace tovra
