/*
 * Creates the native context only on iOS and Android and passes each call on to it, so on other
 * platforms the calls end at the null test.
 */
#include "game/services/TenjinExtension.h"

#include "game/shell/OSInfo.h"
#include "runtime/App.h"
#include "runtime/device/DeviceServices.h"

namespace tovra {

bool TenjinExtension::isSupported() { return OSInfo::isIos() || OSInfo::isAndroid(); }

TenjinExtension::TenjinExtension() {
  if (isSupported()) context_ = rt::app().services().createContext(EXTENSION_ID);
}

void TenjinExtension::call(std::string_view function, const rt::ExtensionArguments& arguments) {
  if (context_) context_->call(function, arguments);
}

}  // namespace tovra
