/*
 * Guards the device's notification service behind three conditions: the platform supports it, init
 * has run, and permission is given. Reserving needs all of them, cancelling needs no permission,
 * and opening the device settings needs neither init nor permission. Received and selected
 * notifications both lead to onNotification, which reports those that started the app.
 */
#include "game/services/MyNotifications.h"

#include "game/shell/OSInfo.h"
#include "game/shell/SysUtil.h"
#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"
#include "runtime/device/DeviceServices.h"

namespace tovra {
namespace {

constexpr int kLargestId = 999;

rt::LocalNotifications& service() { return *rt::app().services().notifications; }

void onNotification(const rt::LocalNotifications::Notification&, bool startedApp) {
  if (startedApp) SysUtil::sendEvent("SYS_StartupFromNotification");
}

}  // namespace

MyNotifications::MyNotifications() : BaseClass("MyNotifications") {
  isSupportedPlatform = service().supported();
}

void MyNotifications::init(bool notificationsWhenActive) {
  if (!isSupportedPlatform) return;
  useNotification_ = true;
  notificationsWhenActive_ = notificationsWhenActive;
  // Dropped first, so that a second init() does not report one launch twice.
  listeners_.clear();
  listeners_.push_back(service().received.connect(onNotification));
  listeners_.push_back(service().selected.connect(onNotification));
  service().setUp(
      notificationsWhenActive,
      {.id = "info_channel", .name = "お知らせ", .groupId = "info_group", .groupName = "お知らせ"});
}

void MyNotifications::reserveNotification(const std::string& title, const std::string& message,
                                          int delaySec) {
  // The shortest delay accepted is 1 second; 0 and negative values are refused.
  if (!hasAuthorisation() || title.empty() || message.empty() || delaySec <= 0) return;
  service().reserve({.id = MyUtil::xGetRandom(0, kLargestId),
                     .alert = title,
                     .title = title,
                     .body = message,
                     .delaySeconds = delaySec});
}

void MyNotifications::cancelReservedNotifications() {
  // Permission is not checked here, so the call still goes through after it is withdrawn.
  if (!useNotification_) return;
  service().cancelAll();
  if (OSInfo::isAndroid()) service().setBadge(0);
}

// False before init(), even if the device has already given permission.
bool MyNotifications::hasAuthorisation() const { return useNotification_ && service().authorised(); }

bool MyNotifications::canOpenDeviceSettings() const {
  return isSupportedPlatform && service().canOpenSettings();
}

void MyNotifications::openDeviceSettings() {
  if (canOpenDeviceSettings()) service().openSettings();
}

void MyNotifications::dispose() {
  listeners_.clear();
  exit();
}

}  // namespace tovra
