/*
 * Answers the game's web requests inside the process. A request for a picture is tried against the
 * library first, and its PNG is encoded as background work. Whatever is no drawable picture goes
 * through LocalTransport to answerAsPortal, which picks a fixed reply or an installed page by path
 * alone.
 */
#include "host/portal/Portal.h"

#include "runtime/App.h"
#include "runtime/core/Background.h"
#include "runtime/display/BitmapData.h"
#include "runtime/library/Library.h"
#include "runtime/net/Url.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/Storage.h"
#include "runtime/web/Png.h"

namespace tovra::host {
namespace {

constexpr std::string_view kPictureFolder = "/pictures/";

rt::HttpResponse ok(std::string body) { return {200, std::move(body)}; }
rt::HttpResponse notFound() { return {404, "<title>404 Not Found</title>"}; }

// With Ads::Rewarded the reply holds two units, max_re_ios and max_re_and; with Ads::All it holds
// eight, four for each platform.
std::string adUnits(Ads ads) {
  rt::UrlVariables units;
  for (const std::string platform : {"ios", "and"}) {
    units.set("max_re_" + platform, "tovra-rewarded");
    if (ads != Ads::All) continue;
    units.set("max_in_" + platform, "tovra-interstitial");
    units.set("max_ban_" + platform, "tovra-banner");
    units.set("max_rec_" + platform, "tovra-rectangle");
  }
  return units.encode();
}

rt::HttpResponse page(const std::string& name) {
  const auto html = rt::files::read(rt::app().storage().installPath("portal/" + name));
  return html ? ok(*html) : notFound();
}

// An address that does not parse yields the path of a default Url, so the callers need no error
// case.
std::string pathOf(const rt::HttpRequest& request) {
  return rt::Url::parse(request.url).value_or(rt::Url{}).path;
}

}  // namespace

rt::HttpResponse answerAsPortal(const rt::HttpRequest& request, Ads ads) {
  const std::string path = pathOf(request);
  if (path == "/api_v1/get_max.php") return ok(adUnits(ads));
  if (path == "/api_v1/get_shinsei.php") return ok("sinsei_v_no=none");
  if (path == "/tenjin/get_tenjin_stat.php") return ok("1");
  if (path == "/api_v1/send_event_ver2.php" || path == "/APN/regist.php") return ok("");
  if (path.starts_with("/install/")) return ok("");
  if (path == "/prof/index_ver3.php") return page("wall.html");
  if (path == "/app_cm/300x250_disp_ver2.php" && ads == Ads::All) return page("full_screen.html");
  return notFound();
}

Portal::Portal(Ads ads)
    : LocalTransport([ads](const rt::HttpRequest& request) { return answerAsPortal(request, ads); }) {}

rt::Connection Portal::send(const rt::HttpRequest& request, rt::HttpCallback done) {
  const std::string path = pathOf(request);
  // The rest of the path is used as it stands: /pictures/cover asks the library for portal.cover.
  const auto picture = path.starts_with(kPictureFolder)
                           ? rt::app().library().picture("portal." + path.substr(kPictureFolder.size()))
                           : nullptr;
  // A picture that is unknown or has no artwork ends as a 404, since answerAsPortal has no case
  // for this folder.
  if (!picture || !picture->artwork().artwork) return LocalTransport::send(request, std::move(done));
  // The work takes its own copies of the artwork handle, the size and the callback, as this call
  // returns before the encoding is done. What it returns then hands the finished reply to the
  // callback.
  return rt::app().background().start([art = picture->artwork(), width = picture->width(),
                                       height = picture->height(),
                                       done = std::move(done)](const std::stop_token&) {
    return [done, reply = ok(rt::encodePng(art, width, height))] { done(reply); };
  });
}

}  // namespace tovra::host
