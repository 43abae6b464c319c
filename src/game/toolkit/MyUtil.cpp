/*
 * Turns numbers, texts and clips into the forms the game shows or reads, without keeping any state
 * of its own. Chance, clock and language come from the running app, so those helpers need it to
 * exist. The text field readers form a chain: trim, split into pieces, then shift the pieces so
 * that they count from the wanted index. Drawing and tinting are passed on to Tutility and
 * BitmapDataMaster.
 */
#include "game/toolkit/MyUtil.h"

#include <algorithm>
#include <cmath>

#include "game/toolkit/Tutility.h"
#include "runtime/App.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/Device.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

namespace tovra::MyUtil {

namespace {

// Puts `start` empty items in front: with 1, {a, b} becomes {empty, a, b}. A negative start counts
// as 0.
template <class T>
std::vector<T> numberedFrom(int start, std::vector<T> items) {
  items.insert(items.begin(), std::max(start, 0), T{});
  return items;
}

}  // namespace

// The added 1 makes `nMax` reachable: for 3 to 5, a random 0.99 gives 2.97, cut to 2, plus 3 is 5.
// This relies on random() staying below 1.
int xGetRandom(int nMin, int nMax) { return rt::toInt(rt::app().random() * (nMax - nMin + 1.0)) + nMin; }

bool checkJP() { return rt::app().device().info().language == "ja"; }

// Pads with zeros first and then cuts from the left, counting back from the point. The fraction is
// kept and the sign stands outside the count: 3.5 with two digits gives "03.5", and -7 gives
// "-07".
std::string formatZero(double n, int keta) {
  constexpr std::size_t kMostZeros = 25;
  const std::string text = std::string(kMostZeros, '0') + rt::toText(std::abs(n));
  // Without a point the search gives npos, and the end of the text serves instead.
  const std::size_t point = std::min(text.find('.'), text.size());
  return (n < 0 ? "-" : "") + text.substr(point - std::min<std::size_t>(keta, point));
}

std::string numberFormat(double n) {
  std::string text = rt::toText(n);
  int digitsBehind = 0;
  // Runs from the back so that an inserted comma does not shift the characters still to be
  // visited. Anything but a digit restarts the count, so 1234.5 gives "1,234.5" and -123 gets no
  // comma after its sign.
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
  // Takes four digits at a time from the low end: 100020034 leaves 34, then 2, then 1. Groups of
  // zero are left out, and five groups hold any 64-bit value.
  for (const char* unit : {"", "万", "億", "兆", "京"}) {
    if (n % kGroup != 0) text.insert(0, std::to_string(n % kGroup) + unit);
    n /= kGroup;
  }
  return text.empty() ? "0" : text;
}

std::string Han2Zen(std::string_view text) {
  constexpr const char* kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string wide;
  // The bytes of a multi-byte UTF-8 character are never ASCII digits, so such characters pass
  // through whole.
  for (const char c : text) wide += c >= '0' && c <= '9' ? kDigits[c - '0'] : std::string(1, c);
  return wide;
}

// 3725 seconds give "01", "02" and "05". From 100 hours on, only the last two digits of the hours
// remain.
std::array<std::string, 3> secToArray(int seconds) {
  return {formatZero(seconds / 3600, 2), formatZero(seconds / 60 % 60, 2), formatZero(seconds % 60, 2)};
}

std::int64_t getElapsedTime(std::int64_t since) {
  return since < 0 ? 0 : std::max<std::int64_t>(rt::app().wallTime() - since, 0);
}

std::string trim(std::string_view str) {
  constexpr std::string_view kBlanks = " \n\r";
  const std::size_t first = str.find_first_not_of(kBlanks);
  // Once a first non-blank is found, a last one exists too, so only the first search needs the
  // check.
  return first == str.npos ? "" : std::string(str.substr(first, str.find_last_not_of(kBlanks) + 1 - first));
}

std::vector<std::string> split(std::string_view text, char separator) {
  // Starting with one piece means that an empty text gives one empty piece, and a separator at the
  // end adds an empty one.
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

std::string xReplace(std::string sourceStr, std::string_view findStr, std::string_view replaceStr) {
  // An empty search text would match at every position and the loop would not end.
  if (findStr.empty()) return sourceStr;
  // Continues behind the inserted text, so replacing "a" with "aa" does not find its own result
  // again.
  for (std::size_t at = 0; (at = sourceStr.find(findStr, at)) != std::string::npos; at += replaceStr.size()) {
    sourceStr.replace(at, findStr.size(), replaceStr);
  }
  return sourceStr;
}

std::vector<std::string> textFieldToArray(const rt::TextField& field, char separator, int start) {
  return numberedFrom(start, split(trim(field.text()), separator));
}

std::vector<std::vector<std::string>> textFieldToArrayArray(const rt::TextField& field, char separator,
                                                            int start) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : split(xReplace(trim(field.text()), "\r", "\n"), '\n')) {
    rows.push_back(numberedFrom(start, split(line, separator)));
  }
  // Rows and columns are both shifted: with a start of 1, the first piece of the first line is at
  // [1][1], and row 0 has no pieces.
  return numberedFrom(start, std::move(rows));
}

rt::Point getGlobalPoint(const rt::DisplayObject& mc) { return mc.localToGlobal({}); }

void meidoChange(rt::DisplayObject& mc, double lightness) {
  // The sign picks the colour and the size the strength: -0.3 is 0.3 of black.
  Tutility::changeColor(mc, lightness < 0 ? 0x000000 : 0xFFFFFF, std::abs(lightness));
}

Picture createReSizeBitmapData(const Picture& picture, double scaleX, double scaleY) {
  return BitmapDataMaster::resizeBitmap(picture, scaleX, scaleY);
}

// Draws twice: the region is cut out of the clip first, then laid over white and drawn again from
// 0, 0. Rounding the white sheet up lets it cover a broken edge, such as 11 for a width of 10.2.
Picture movieClipToBitmapData(const rt::DisplayObject& mc, const rt::Rect& region) {
  rt::Container sheet;
  sheet.addChild(std::make_shared<rt::Shape>())
      .fillRect({0, 0, std::ceil(region.width), std::ceil(region.height)}, {0xFFFFFF});
  sheet.addChild(std::make_shared<rt::Bitmap>(Tutility::mcToBitmapData(mc, region)));
  return Tutility::mcToBitmapData(sheet, {0, 0, region.width, region.height});
}

}  // namespace tovra::MyUtil
