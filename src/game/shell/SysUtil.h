// The facade for what leaves the app: links, the share sheet, analytics events and local notifications.
#pragma once

#include <string>

#include "game/shell/BitmapDataMaster.h"

namespace tovra::SysUtil {

/// Links open in the system browser; a failure is ignored.
void openUrl(const std::string& url);
void openReview();
void openOfficialTwitter();
void openPrivacyPolicy();
void openLineFriend();
void openContact();
/// The download page of the app with that prefix; "" is this app.
std::string storeRedirectUrl(const std::string& appPrefix = "");

void openShare(const std::string& message, const Picture& image = nullptr, const std::string& url = "");

/// A number other than -1 is joined to the name: "name-007".
void sendEvent(const std::string& eventName, int eventNumber = -1, int eventNumberDigit = 3);
/// The same, at most once per install.
void sendEventUnique(const std::string& eventName, int eventNumber = -1, int eventNumberDigit = 3);
void sendStageStartEvent(int stageNo);
void sendStageClearEvent(int stageNo);
/// Hints are 1 to 3; 4 is the answer.
void sendStageHintEvent(int stageNo, int hintNo);
void sendAfterEvent(int stageNo);

/// Fills on the left with "0", and never shortens.
std::string zeroPadding(int number, int digit = 3);

bool isSupportedLocalNotification();
bool hasAuthorisation();
void initLocalNotification(bool enableNotificationsWhenActive = false);
void reserveLocalNotification(const std::string& title, const std::string& message, int delaySec);
void cancelReservedLocalNotifications();
bool canOpenDeviceSettings();
void openDeviceSettings();

}  // namespace tovra::SysUtil
