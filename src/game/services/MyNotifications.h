// Local notifications. No platform supports them yet.
#pragma once

#include <string>

#include "game/shell/BaseClass.h"

namespace tovra {

class MyNotifications : public BaseClass {
 public:
  MyNotifications() : BaseClass("MyNotifications") {}

  bool isSupported() const { return false; }
  bool hasAuthorisation() const { return false; }
  void init(bool /*notificationsWhenActive*/) {}
  void reserveNotification(const std::string& /*title*/, const std::string& /*message*/, int /*delaySec*/) {}
  void cancelReservedNotifications() {}
  bool canOpenDeviceSettings() const { return false; }
  void openDeviceSettings() {}
  void dispose() { exit(); }
};

}  // namespace tovra
