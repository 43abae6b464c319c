/*
 * Reads the push environment from the app descriptor, asks the device for a token and passes each
 * token that arrives to the push server. Without an environment no listener is connected and
 * _regist does nothing. Subscribing only starts the exchange: the token comes later through
 * tokenArrived.
 */
#include "game/services/GtPushIOS.h"

#include "game/services/Texts.h"
#include "runtime/App.h"
#include "runtime/device/Device.h"
#include "runtime/device/DeviceServices.h"
#include "runtime/net/Url.h"

namespace tovra {
namespace {

constexpr int kShortestIntervalSec = 60;

}  // namespace

GtPushIOS::GtPushIOS(std::string app_id, std::string client_id, std::string domain)
    : app_id_(std::move(app_id)),
      client_id_(std::move(client_id)),
      domain_(std::move(domain)),
      apn_div_(pushEnvironment(rt::app().device().descriptor())) {
  if (apn_div_.empty()) return;
  tokenListener_ =
      rt::app().services().push->tokenArrived.connect([this](const std::string& token) { sendToken(token); });
}

std::string GtPushIOS::pushEnvironment(std::string descriptor) {
  // Blanks go first, so that the exact texts below match whatever the layout. A descriptor with
  // development commented out and production in use then loses the comment and gives "production".
  for (const char* blank : {"\n", "\r", "\t", " ", "\u3000"}) {
    while (texts::replaceFirst(descriptor, blank, "")) continue;
  }
  // A descriptor keeps the environment that is not in use as a comment.
  texts::replaceFirst(descriptor, "<!--<string>development</string>-->", "");
  texts::replaceFirst(descriptor, "<!--<string>production</string>-->", "");
  if (texts::contains(descriptor, "<string>production</string>")) return "production";
  return texts::contains(descriptor, "<string>development</string>") ? "development" : "";
}

void GtPushIOS::_regist() {
  const std::int64_t now = rt::app().wallTime() / 1000;
  // regDate_ starts at 0, so the first call passes; another is refused after 59 seconds and let
  // through after 60.
  if (apn_div_.empty() || now - regDate_ < kShortestIntervalSec) return;
  regDate_ = now;
  rt::RemoteNotifications& push = *rt::app().services().push;
  if (push.supported()) push.subscribe();
}

void GtPushIOS::sendToken(const std::string& token) {
  const rt::UrlVariables query{
      {"registration_id", token}, {"app_id", app_id_}, {"client_id", client_id_}, {"apn_div", apn_div_}};
  // Each token gets its own loader. A list does not move its elements as it grows, so running
  // requests stay in place.
  requests_.emplace_back().load({domain_ + "/APN/regist.php?" + query.encode()},
                                [](const rt::HttpResponse&) {});
}

}  // namespace tovra
