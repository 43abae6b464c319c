/*
 * Shows the full-screen ad, and takes it away if its page fails or is not ready in time. _start()
 * places the web view, shows the loading clip and requests the page. _complete() then brings up
 * the frame, _error() parks the ad, and onTimeout() closes one that is still loading. `stat` keeps
 * the timeout from acting on an ad that is already shown or failed.
 */
#include "game/services/jisha/Zengamen.h"

#include "game/shell/Main.h"
#include "game/shell/MainShori.h"
#include "runtime/net/Url.h"

namespace tovra {
namespace {

constexpr rt::Rect kPageArea{80, 431, 480, 400};
constexpr int kTimeoutMs = 3000;

std::string pagePath() {
  const JishaDisplay display = JishaDisplay::measure();
  const rt::UrlVariables query{{"app_id", std::to_string(Main::appID)},
                               {"d_h", std::to_string(display.height)},
                               {"d_w", std::to_string(display.width)},
                               {"v_no", MainShori::instance().vNo}};
  return "/app_cm/300x250_disp_ver2.php?" + query.encode();
}

}  // namespace

AdZengamen::AdZengamen(Reports reports) : JishaPage(pagePath(), std::move(reports)) {}

void AdZengamen::_start() {
  startFlg = true;
  load();
}

void AdZengamen::_stop() {
  ngFlg_ = Result::None;
  compFlg = false;
  startFlg = false;
  park();
}

// Failed still stands here only after load() was refused: an ordinary failure runs _stop() through
// _error(), which resets it to None.
void AdZengamen::onPageLoaded() { ngFlg_ == Result::Failed ? park() : JishaPage::onPageLoaded(); }

Zengamen::Zengamen(const rt::Layout& layout, int _jp_en) : Clip(layout) {
  ad_waku_.gotoAndStop(_jp_en == 0 || _jp_en == 1 ? 1 : 2);
  closeListener_ = ad_waku_.clip("close_btn").listen(rt::PointerPhase::Down, [this](const rt::PointerEvent&) {
    call_zengamen_stop(0);
  });
  // The close button sits in this frame, so the player cannot close the ad until _complete() shows
  // it.
  ad_waku_.hide();
  setPosition(kJishaParking);
  loading_.stop();
}

void Zengamen::_start() {
  adZengamen._set(kPageArea);
  show();
  loading_.show();
  loading_.play();
  game().addChild(shared_from_this());
  setPosition(0, 0);
  adZengamen._start();
  // A refused load has already run _error() by now, before the timer starts. onTimeout() then
  // finds `stat` Failed and does nothing.
  timer_.start(kTimeoutMs, [this] { onTimeout(); });
}

void Zengamen::_complete() {
  ad_waku_.show();
  timer_.stop();
  loading_.hide();
  loading_.stop();
  stat = JishaStat::Shown;
  setPosition(0, 0);
  game().call_zengamen_ok();
}

void Zengamen::_error() {
  stat = JishaStat::Failed;
  timer_.stop();
  setPosition(kJishaParking);
  adZengamen._stop();
  game().call_zengamen_ng();
}

void Zengamen::onTimeout() {
  if (stat != JishaStat::Loading) return;
  if (parent()) return call_zengamen_stop(0);
  // It was closed from outside while it loaded.
  stat = JishaStat::Failed;
  closeListener_.reset();
  adZengamen._stop();
}

void Zengamen::call_zengamen_stop(int flg) {
  removeFromParent();
  hide();
  setPosition(kJishaParking);
  loading_.stop();
  adZengamen._stop();
  game().call_zengamen_stop(flg);
}

}  // namespace tovra
