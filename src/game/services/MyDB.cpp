/*
 * Chooses between an install ping, a daily ping and none from three saved values, and sends it
 * with a time limit. The values change only when a reply arrives, so a failed ping stays due.
 */
#include "game/services/MyDB.h"

#include "game/save/MySqlLite.h"
#include "game/shell/Main.h"
#include "game/shell/OSInfo.h"
#include "game/shell/SysUtil.h"
#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"
#include "runtime/net/Url.h"

namespace tovra {
namespace {

constexpr int kTimeoutMs = 30'000;
constexpr int kLargestRam = 99'999;

std::string todayLabel() {
  const rt::LocalTime now = rt::app().localTime();
  return SysUtil::zeroPadding(now.year, 4) + "-" + SysUtil::zeroPadding(now.month, 2) + "-" +
         SysUtil::zeroPadding(now.day, 2);
}

void recordPing(MySqlLite& so) {
  const std::string today = todayLabel();
  if (so.data.get("install").toInt() == 0) {
    so.data["install"] = 1;
    so.data["install_date_label"] = today;
  }
  // Set after the install ping too, so no daily ping follows on the same day. The day is taken
  // when the reply comes, by local time.
  so.data["active_label"] = today;
  so.flush();
}

}  // namespace

void MyDB::_install(MySqlLite& so) {
  if (myLoader_.loading()) return;
  const bool installed = so.data.get("install").toInt() == 1;
  const std::string installDate = so.data.get("install_date_label").toText();
  // An installed app without a saved date sends nothing, for the daily ping carries that date.
  if (installed && (installDate.empty() || so.data.get("active_label").toText() == todayLabel())) return;

  rt::UrlVariables query{{"ram", std::to_string(MyUtil::xGetRandom(1, kLargestRam))},
                         {"os", OSInfo::isIos() ? "1" : "2"},
                         {"mode", installed ? "act" : "ini"},
                         {"app_id", std::to_string(Main::appID)}};
  if (installed) query.set("install_date", installDate);

  timer_.start(kTimeoutMs, [this] { myLoader_.close(); });
  // The handler holds so by reference, so the save must outlive the request.
  myLoader_.load({game().portalUrl("/install/" + Main::appPrefix + "_install.php?" + query.encode())},
                 [this, &so](const rt::HttpResponse& response) {
                   timer_.stop();
                   if (response.completed()) recordPing(so);
                 });
}

}  // namespace tovra
