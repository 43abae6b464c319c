// Local notifications. The service is off until `init`, which this game never calls.
#pragma once

#include <string>
#include <vector>

#include "game/shell/BaseClass.h"
#include "runtime/core/Signal.h"

namespace tovra {

class MyNotifications : public BaseClass {
 public:
  MyNotifications();

  /// Asks for no permission.
  void init(bool notificationsWhenActive = false);
  /// Silently does nothing without permission, without both texts, or without a delay.
  void reserveNotification(const std::string& title, const std::string& message, int delaySec);
  void cancelReservedNotifications();
  bool hasAuthorisation() const;
  bool canOpenDeviceSettings() const;
  void openDeviceSettings();
  void dispose();

  bool isSupported() const { return isSupportedPlatform; }
  bool useNotification() const { return useNotification_; }
  bool notificationsWhenActive() const { return notificationsWhenActive_; }

 private:
  bool useNotification_ = false;
  bool notificationsWhenActive_ = false;
  std::vector<rt::Connection> listeners_;
};

}  // namespace tovra
