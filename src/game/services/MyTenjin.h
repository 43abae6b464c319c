// Install attribution, on phones only. It connects once the portal has allowed it and the advertising id has
// been asked for.
#pragma once

#include <string>

#include "game/services/ApiHelper.h"
#include "game/services/TenjinExtension.h"

namespace tovra {

class MyTenjin : public BaseClass {
 public:
  static constexpr const char* VERSION = "1.4.2.0";

  explicit MyTenjin(bool enableDebugLog = false);

  /// On iOS: registers the first launch, and reports the number of launches within a day of it.
  void registerAppForAdNetworkAttribution();
  /// Only says that the consent step is over; the id itself goes nowhere.
  void setIDFA(const std::string& idfa);
  void connect();

  void sendEvent(const std::string& eventName);
  void sendEventWithValue(const std::string& eventName, int value);
  void sendTestEvent() { sendEvent("__test_event"); }
  void dispose();

 private:
  void onSwitchReply(const std::string& reply);
  void reportLaunch();

  TenjinExtension extension_;
  ApiHelper apiHelper_{"Tenjin_API"};
  bool isEnabled_ = false;
  bool isFinishedIDFA_ = false;
  bool isConnected_ = false;
};

}  // namespace tovra
