/*
 * Works out the platform from the manufacturer and system texts that the device reports. The
 * `is...` tests all rest on `osName`, `osVer` picks one word out of the system text, and versions
 * are compared as arrays of numbers.
 */
#include "game/shell/OSInfo.h"

#include <array>
#include <stdexcept>

#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/Device.h"

namespace tovra::OSInfo {

namespace {

const rt::DeviceInfo& device() { return rt::app().device().info(); }

bool mentions(std::string_view text, std::string_view word) { return text.find(word) != text.npos; }

std::array<int, 3> versionParts(std::string_view version) {
  const std::vector<std::string> texts = MyUtil::split(version, '.');
  // Missing parts stay 0, so "17.4" becomes {17, 4, 0} and equals "17.4.0". A fourth part is
  // ignored.
  std::array<int, 3> parts{};
  for (std::size_t i = 0; i < parts.size() && i < texts.size(); ++i) parts[i] = rt::toInt(texts[i]);
  return parts;
}

}  // namespace

std::string osName() {
  if (mentions(device().manufacturer, "iOS")) return std::string(OS_IOS);
  if (mentions(device().manufacturer, "Android")) return std::string(OS_ANDROID);
  return std::string(mentions(device().os, "Windows") ? OS_WINDOWS : OS_OTHER);
}

std::string osVer() {
  if (!isIos() && !isWindows()) return "-1";
  // "iPhone OS 17.4", but "iPadOS 17.4" and "Windows 10".
  const std::size_t place = isIos() && !isIpad() ? 2 : 1;
  const std::vector<std::string> words = MyUtil::split(device().os, ' ');
  // "iPhone OS 17.4" has its version at index 2, "Windows 10" at index 1; a text with too few
  // words gives "-1".
  return place < words.size() ? words[place] : "-1";
}

bool isIos() { return osName() == OS_IOS; }
bool isIpad() { return isIos() && mentions(device().os, "iPadOS"); }
bool isAndroid() { return osName() == OS_ANDROID; }
bool isWindows() { return osName() == OS_WINDOWS; }

int compOSVer(std::string_view ver1, std::string_view ver2) {
  const auto first = versionParts(ver1), second = versionParts(ver2);
  // Arrays compare part by part from the left: "10.2" against "9.9" gives 1 - 0 = 1, where a text
  // comparison would put "9.9" first.
  return (first > second) - (first < second);
}

int compCurrentOSVer(std::string_view targetVer) {
  // `osVer` gives "-1" here, which would pass for an older version than any real target.
  if (isAndroid()) throw std::logic_error("Android のバージョン比較は未サポートです。");
  return compOSVer(osVer(), targetVer);
}

}  // namespace tovra::OSInfo
