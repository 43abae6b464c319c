// Subscribes to push messages, and registers the device's token with the maker's push server.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "runtime/net/Http.h"

namespace tovra {

class GtPushIOS {
 public:
  /// `domain` is the push server's address.
  GtPushIOS(std::string app_id, std::string client_id, std::string domain);

  /// At most once a minute.
  void _regist();

  /// "production", "development", or "" if the app descriptor names neither.
  static std::string pushEnvironment(std::string descriptor);

 private:
  void sendToken(const std::string& token);

  std::string app_id_, client_id_, domain_;
  std::string apn_div_;
  std::int64_t regDate_ = 0;  ///< in seconds since 1970
  rt::Connection tokenListener_;
  std::list<rt::HttpLoader> requests_;
};

}  // namespace tovra
