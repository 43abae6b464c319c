#include "game/toolkit/MyUtil.h"

#include <algorithm>
#include <cmath>

#include "game/toolkit/Tutility.h"
#include "runtime/App.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/Device.h"
#include "runtime/display/DisplayObject.h"

namespace tovra::MyUtil {

int xGetRandom(int nMin, int nMax) { return rt::toInt(rt::app().random() * (nMax - nMin + 1.0)) + nMin; }

void webOpen(const std::string& url) { rt::app().device().openUrl(url); }

std::string formatZero(double n, int keta) {
  constexpr std::size_t kMostZeros = 25;
  const std::string text = std::string(kMostZeros, '0') + rt::toText(std::abs(n));
  const std::size_t point = std::min(text.find('.'), text.size());
  return (n < 0 ? "-" : "") + text.substr(point - std::min<std::size_t>(keta, point));
}

std::string numberFormat(double n) {
  std::string text = rt::toText(n);
  int digitsBehind = 0;
  for (std::size_t at = text.size(); at-- > 0;) {
    const bool digit = text[at] >= '0' && text[at] <= '9';
    if (digit && digitsBehind > 0 && digitsBehind % 3 == 0) text.insert(at + 1, ",");
    digitsBehind = digit ? digitsBehind + 1 : 0;
  }
  return text;
}

std::string numberFormatJP(std::uint64_t n) {
  constexpr int kGroup = 10000;
  std::string text;
  for (const char* unit : {"", "万", "億", "兆", "京"}) {
    if (n % kGroup != 0) text.insert(0, std::to_string(n % kGroup) + unit);
    n /= kGroup;
  }
  return text.empty() ? "0" : text;
}

std::string Han2Zen(std::string_view text) {
  constexpr const char* kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string wide;
  for (const char c : text) wide += c >= '0' && c <= '9' ? kDigits[c - '0'] : std::string(1, c);
  return wide;
}

std::array<std::string, 3> secToArray(int seconds) {
  return {formatZero(seconds / 3600, 2), formatZero(seconds / 60 % 60, 2), formatZero(seconds % 60, 2)};
}

std::int64_t getElapsedTime(std::int64_t since) {
  return since < 0 ? 0 : std::max<std::int64_t>(rt::app().wallTime() - since, 0);
}

std::string trim(std::string_view str) {
  constexpr std::string_view kBlanks = " \n\r";
  const std::size_t first = str.find_first_not_of(kBlanks);
  return first == str.npos ? "" : std::string(str.substr(first, str.find_last_not_of(kBlanks) + 1 - first));
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

rt::Point getGlobalPoint(const rt::DisplayObject& mc) { return mc.localToGlobal({}); }

void meidoChange(rt::DisplayObject& mc, double lightness) {
  Tutility::changeColor(mc, lightness < 0 ? 0x000000 : 0xFFFFFF, std::abs(lightness));
}

}  // namespace tovra::MyUtil
