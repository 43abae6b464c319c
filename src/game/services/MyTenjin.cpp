/*
 * Connects the attribution extension once two things have happened, in either order: the portal's
 * reply has turned isEnabled_ on, and setIDFA has reported that the id request is over. Each calls
 * connect, and the later one gets through. Separately, reportLaunch sends a rising conversion
 * value on iOS during the first day, whatever the switch says.
 */
#include "game/services/MyTenjin.h"

#include <stdexcept>

#include "game/shell/Main.h"
#include "game/shell/OSInfo.h"
#include "runtime/App.h"
#include "runtime/device/HostSettings.h"

namespace tovra {
namespace {

constexpr double kNever = -1;
constexpr double kConversionWindowMs = 24 * 60 * 60 * 1000;

}  // namespace

MyTenjin::MyTenjin(bool enableDebugLog) : BaseClass("MyTenjin", enableDebugLog) {
  isSupportedPlatform = TenjinExtension::isSupported();
  if (!isSupportedPlatform) return;
  logInfo(std::string("MyTenjin() @ ") + VERSION + ", extension " + TenjinExtension::extensionVersion());
  extension_.initialize(rt::app().hosts().attributionKey);
  extension_.setAppStoreType(TenjinAppStoreType::GOOGLEPLAY);

  apiHelper_.successHandler = [this](const std::string& reply) { onSwitchReply(reply); };
  apiHelper_.setUrl(main->portalUrl("/tenjin/get_tenjin_stat.php?app_id=" + std::to_string(Main::appID) +
                                    (OSInfo::isIos() ? "&os=ios" : "&os=android")));
  apiHelper_.sendRequest();
}

void MyTenjin::onSwitchReply(const std::string& reply) {
  // An empty reply or "0" leaves the switch off, and ApiHelper does not repeat a completed
  // request.
  if (reply.empty() || reply == "0") return;
  try {
    // Set first, since connect() tests it. If the extension throws, isConnected_ stays false and
    // the portal is asked again.
    isEnabled_ = true;
    connect();
    apiHelper_.dispose();
  } catch (const std::exception&) {
    apiHelper_.retryRequest();
  }
}

void MyTenjin::registerAppForAdNetworkAttribution() {
  if (!OSInfo::isIos()) return;
  try {
    reportLaunch();
  } catch (const std::exception& error) {
    logError(std::string("registerAppForAdNetworkAttribution() @ ") + error.what());
  }
}

void MyTenjin::reportLaunch() {
  const auto now = static_cast<double>(rt::app().wallTime());
  double first = getFromDB("tenjinFirstTime", kNever).toNumber();
  if (first == kNever) {
    first = now;
    extension_.registerAppForAdNetworkAttribution();
    setForDB("tenjinFirstTime", first);
  }
  // The first launch gives a difference of 0 and sends 1, the next within 24 hours sends 2; later
  // ones send nothing.
  if (now - first > kConversionWindowMs) return;
  const int value = getFromDB("conversionValue", 0).toInt() + 1;
  extension_.updateConversionValue(value);
  // Saved after the call, so a value whose update threw is used again next time.
  setForDB("conversionValue", value);
}

void MyTenjin::setIDFA(const std::string& /*idfa*/) {
  isFinishedIDFA_ = true;
  connect();
}

void MyTenjin::connect() {
  if (isConnected_ || !isEnabled_ || !isFinishedIDFA_) return;
  extension_.connect();
  isConnected_ = true;
}

void MyTenjin::sendEvent(const std::string& eventName) {
  // Needs the switch but not the connection. An event that comes before the switch is on is
  // dropped, not queued.
  if (isEnabled_) extension_.eventWithName(eventName);
}

void MyTenjin::sendEventWithValue(const std::string& eventName, int value) {
  if (isEnabled_) extension_.eventWithNameAndValue(eventName, value);
}

void MyTenjin::dispose() {
  apiHelper_.dispose();
  extension_.dispose();
  exit();
}

}  // namespace tovra
