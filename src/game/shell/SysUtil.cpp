/*
 * Turns app-level requests into calls on the services behind them, and holds no state of its own.
 * Links are built from the configured hosts and mostly end in openUrl(); analytics events get
 * their final name from numbered() before they are sent; notification calls pass straight through.
 * The services come from MainShori at each call, so they must be set up there first.
 */
#include "game/shell/SysUtil.h"

#include "game/save/MySqlLite.h"
#include "game/services/MyAnalytics.h"
#include "game/services/MyNotifications.h"
#include "game/services/MyShare.h"
#include "game/shell/Main.h"
#include "game/shell/MainShori.h"
#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"
#include "runtime/device/HostSettings.h"
#include "runtime/net/Url.h"

namespace tovra::SysUtil {

namespace {

// The pointer is dereferenced at once, so MainShori must hold its analytics before the first event
// is sent; the same goes for the notifications below.
MyAnalytics& analytics() { return *MainShori::instance().analytics; }
MyNotifications& notifications() { return *MainShori::instance().notification; }

// -1 means that there is no number, so 0 is still written out: "name-000".
std::string numbered(const std::string& name, int number, int digits = 3) {
  return number == -1 ? name : name + "-" + zeroPadding(number, digits);
}

}  // namespace

void openUrl(const std::string& url) { MyUtil::webOpen(url); }
void openReview() { MyUtil::_review(); }
void openOfficialTwitter() { openUrl(rt::app().hosts().socialAccount); }
void openPrivacyPolicy() { openUrl(game().webUrl("/app_p/privacy.html")); }
void openLineFriend() { MyUtil::_line_friend(); }

void openContact() {
  // The values go through encode() rather than being joined by hand, so that a character such as &
  // in one cannot split the query.
  const rt::UrlVariables query{{"app_name", Main::appName},
                               {"qv_user_id", game().so->data.get("qv_user_id").toText()}};
  openUrl(game().portalUrl("/api_v1/toiawase.php?" + query.encode()));
}

std::string storeRedirectUrl(const std::string& appPrefix) {
  return game().portalUrl("/qv-" + (appPrefix.empty() ? Main::appPrefix : appPrefix));
}

void openShare(const std::string& message, const Picture& image, const std::string& url) {
  MainShori::instance().share->shareStrImage(message, image, url);
}

void sendEvent(const std::string& eventName, int eventNumber, int eventNumberDigit) {
  analytics().sendEvent(numbered(eventName, eventNumber, eventNumberDigit));
}

void sendEventUnique(const std::string& eventName, int eventNumber, int eventNumberDigit) {
  analytics().sendEventUnique(numbered(eventName, eventNumber, eventNumberDigit));
}

void sendStageStartEvent(int stageNo) { analytics().sendStageEvent(stageNo, false); }
void sendStageClearEvent(int stageNo) { analytics().sendStageEvent(stageNo, true); }
// The name is numbered twice: stage 7 with hint 2 becomes "hint-007" here and "hint-007-002" in
// sendEventUnique(). Uniqueness thus holds for each pair of stage and hint, not for the stage
// alone.
void sendStageHintEvent(int stageNo, int hintNo) { sendEventUnique(numbered("hint", stageNo), hintNo); }
void sendAfterEvent(int stageNo) { sendEvent("AfterPart", stageNo); }

std::string zeroPadding(int number, int digit) {
  std::string text = std::to_string(number);
  // The size is cast to int so that the difference can go negative: 1234 at 3 digits lacks -1 and
  // stays as it is, while 7 lacks 2 and becomes "007".
  if (const int lacking = digit - static_cast<int>(text.size()); lacking > 0) text.insert(0, lacking, '0');
  return text;
}

bool isSupportedLocalNotification() { return notifications().isSupported(); }
bool hasAuthorisation() { return notifications().hasAuthorisation(); }
void initLocalNotification(bool enableNotificationsWhenActive) {
  notifications().init(enableNotificationsWhenActive);
}
void reserveLocalNotification(const std::string& title, const std::string& message, int delaySec) {
  notifications().reserveNotification(title, message, delaySec);
}
void cancelReservedLocalNotifications() { notifications().cancelReservedNotifications(); }
bool canOpenDeviceSettings() { return notifications().canOpenDeviceSettings(); }
void openDeviceSettings() { notifications().openDeviceSettings(); }

}  // namespace tovra::SysUtil
