/*
 * Describes the device that the app is told of, and passes its requests on to the host. Each host
 * function may be empty, so it is tested before it is called. Opened addresses, clipboard text and
 * idle mode are also recorded here, whether or not the host acts on them.
 */
#include "runtime/device/Device.h"

#include <pugixml.hpp>

#include "runtime/net/Url.h"

namespace rt {

std::optional<Profile> profileNamed(std::string_view name) {
  if (name == "desktop") return Profile::Desktop;
  if (name == "ios") return Profile::Ios;
  if (name == "ipad") return Profile::Ipad;
  if (name == "android") return Profile::Android;
  // An unknown name is left to the caller, with no profile assumed; the match is exact, case
  // included.
  return std::nullopt;
}

DeviceInfo DeviceInfo::of(Profile profile) {
  switch (profile) {
    case Profile::Ios:
      return {"Tovra iOS", "iPhone OS 17.4 iPhone14,5", 1170, 2532, 460};
    case Profile::Ipad:
      return {"Tovra iOS", "iPadOS 17.4 iPad7,5", 1536, 2048, 264};
    case Profile::Android:
      return {"Tovra Android", "Linux 5.10", 1080, 2340, 420};
    case Profile::Desktop:
      break;
  }
  // The game knows its desktop build by this name, whatever the machine really runs.
  return {"Tovra Windows", "Windows 10", 640, 1120, 96};
}

Device::Device(DeviceInfo info, SystemCalls system, std::string descriptor)
    : info_(std::move(info)), system_(std::move(system)), descriptor_(std::move(descriptor)) {}

std::string Device::descriptorNamespace() const {
  pugi::xml_document document;
  // Text that does not parse gives "". So does a root without the attribute, since pugixml answers
  // with an empty value instead of failing.
  if (!document.load_string(descriptor_.c_str())) return "";
  return document.document_element().attribute("xmlns").value();
}

bool Device::openUrl(const std::string& url) {
  // Only this public way in checks the address. `openApp` goes straight to `open`, as its schemes
  // would be refused here.
  if (!Url::parse(url)) return false;
  open(url);
  return true;
}

void Device::open(const std::string& url) {
  openedUrls_.push_back(url);
  if (system_.openUrl) system_.openUrl(url);
}

// The host's clipboard wins when it can be read, as another program may have changed it. The own
// copy is written on every set, so it can also answer for a host that only writes.
std::string Device::clipboard() const { return system_.readClipboard ? system_.readClipboard() : clipboard_; }

void Device::setClipboard(const std::string& text) {
  clipboard_ = text;
  if (system_.writeClipboard) system_.writeClipboard(text);
}

void Device::setIdleMode(IdleMode mode) {
  idleMode_ = mode;
  // The host is told on every call, even if the mode is the same as before.
  if (system_.keepAwake) system_.keepAwake(mode == IdleMode::KeepAwake);
}

}  // namespace rt
