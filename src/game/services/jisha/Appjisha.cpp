/*
 * Sizes the app wall to the screen, opens it and closes it again. The constructor lays out the
 * clip and gives the page controller its area, so that _start() can load at once. A good page
 * comes back through _complete(), while a failed one only sets `stat`. Closing parks the clip and
 * the web view, but the controller keeps its last result, which decides whether the next opening
 * loads again.
 */
#include "game/services/jisha/Appjisha.h"

#include <algorithm>
#include <cmath>

#include "game/shell/Main.h"
#include "game/shell/MainShori.h"
#include "runtime/App.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/net/Url.h"

namespace tovra {
namespace {

constexpr int kTallestWall = 1280;
/// What the frame takes of the screen.
constexpr int kFrameWidth = 20, kFrameHeight = 120;

JishaDisplay wallDisplay() {
  const JishaDisplay display = JishaDisplay::measure();
  return {display.width, std::min(display.height, kTallestWall)};
}

// Half of what the display has beyond the stage: a display 720 wide over a stage of 640 gives 40
// on each side.
double sideOf(const JishaDisplay& display) { return (display.width - Main::stageWidth) / 2.0; }

std::string pagePath() {
  const rt::UrlVariables query{{"app_id", std::to_string(Main::appID)},
                               {"v_no", MainShori::instance().vNo},
                               {"width", std::to_string(Main::stageWidth - kFrameWidth)},
                               {"height", std::to_string(wallDisplay().height - kFrameHeight)}};
  return "/prof/index_ver3.php?" + query.encode();
}

void moveBy(rt::DisplayObject& object, double x, double y) {
  object.setPosition(object.x() + x, object.y() + y);
}

}  // namespace

AdAppJisha::AdAppJisha(Reports reports) : JishaPage(pagePath(), std::move(reports)) {}

// A page kept from an earlier opening is shown without a request. After a failure it is requested
// again.
void AdAppJisha::_start() {
  startFlg = true;
  if (ngFlg_ == Result::Good) return showPage();
  load();
}

void AdAppJisha::_stop() {
  startFlg = false;
  park();
}

Appjisha::Appjisha(const rt::Layout& layout, const Picture& haikei, const Picture& closeButton,
                   const Picture& title)
    : Clip(layout) {
  clip("haikei").addChild(std::make_shared<rt::Bitmap>(haikei));
  clip("close_btn").addChild(std::make_shared<rt::Bitmap>(closeButton));
  clip("moji").addChild(std::make_shared<rt::Bitmap>(title));
  fitToScreen();
  closeListener_ =
      clip("close_btn").listen(rt::PointerPhase::Down, [this](const rt::PointerEvent&) { call_stop(0); });
  setPosition(kJishaParking);
}

// The clips are moved relative to their places in the layout, so a second run would shift them
// again.
void Appjisha::fitToScreen() {
  const JishaDisplay display = wallDisplay();
  const double side = sideOf(display);
  const double top = (display.height - Main::stageHeight) / 2.0;
  moveBy(clip("close_btn"), side, -top);
  moveBy(clip("moji"), -side, -top);

  rt::Clip& page = clip("_in");
  const double width = display.width - kFrameWidth, height = display.height - kFrameHeight;
  moveBy(page, -side, -top);
  page.setWidth(width);
  page.setHeight(height);
  // The web view is not a child of this clip, so the game's own offset has to be added to the
  // page's y.
  adZengamen._set({std::trunc(page.x()), std::trunc(page.y() + game().y()), width, height});
}

void Appjisha::_start() {
  game().addChild(shared_from_this());
  setPosition(0, 0);
  // On a tablet the wall, unlike the game, is as wide as the screen.
  rt::app().stage().setSideMargin(sideOf(wallDisplay()));
  if (stat != JishaStat::Shown) loading_.show();
  adZengamen._start();
}

void Appjisha::_complete() {
  loading_.hide();
  stat = JishaStat::Shown;
  setPosition(0, 0);
}

void Appjisha::call_stop(int flg) {
  setPosition(kJishaParking);
  rt::app().stage().setSideMargin(0);
  adZengamen._stop();
  game().call_appJisha_stop(flg);
}

}  // namespace tovra
