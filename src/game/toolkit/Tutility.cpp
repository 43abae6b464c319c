/*
 * Offers free functions that act on the clip, field, shape or picture passed in. Calls for a whole
 * tree recurse through the children, and `inSight` climbs through the parents. A saved picture
 * lives in two places, a PNG file and a list of numbers in the save. The file is changed first and
 * the list only if that worked, so a failed write or delete leaves the list as it was.
 */
#include "game/toolkit/Tutility.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/save/MySqlLite.h"
#include "game/shell/Main.h"
#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Snapshot.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/Storage.h"
#include "runtime/text/TextField.h"
#include "runtime/web/Png.h"

namespace tovra::Tutility {

namespace {

void forEachClip(rt::Container& tree, void (rt::Clip::*action)()) {
  if (auto* clip = dynamic_cast<rt::Clip*>(&tree)) (clip->*action)();
  for (const auto& child : tree.children()) {
    if (rt::Container* branch = child->asContainer()) forEachClip(*branch, action);
  }
}

std::string picturePath(int number) {
  return rt::app().storage().privatePath(Main::appPrefix + std::to_string(number) + ".png");
}

// Takes out the number before adding it, so that it is listed once, at the end: keeping 3 in [3,
// 5] gives [5, 3].
void listPicture(int number, bool kept) {
  SaveValue& stored = game().so->data["bitmapNos"];
  std::vector<SaveValue> numbers = stored.items();
  std::erase_if(numbers, [&](const SaveValue& entry) { return entry.toInt() == number; });
  if (kept) numbers.emplace_back(number);
  stored = SaveValue::array(std::move(numbers));
  game().so->flush();
}

}  // namespace

void toEnabled(rt::DisplayObject& mc, bool enabled) {
  mc.setInputEnabled(enabled);
  if (rt::Container* container = mc.asContainer()) container->setChildInputEnabled(enabled);
}

void mcExceptAllMouseEnaChildFalse(rt::Container& mc, const std::vector<const rt::DisplayObject*>& except) {
  for (const auto& child : mc.children()) {
    if (std::ranges::count(except, child.get()) == 0) child->setInputEnabled(false);
    // This also reaches the children in `except`: they keep their own input setting, which is not
    // switched on here, but what lies inside them is switched off.
    if (rt::Container* branch = child->asContainer()) branch->setChildInputEnabled(false);
  }
}

void _stopAllMovieClips(rt::Container& dc) { forEachClip(dc, &rt::Clip::stop); }
void _playAllMovieClips(rt::Container& dc) { forEachClip(dc, &rt::Clip::play); }

// Frames count from 1, so the remainder is taken before the addition: of 10 frames, 9 leads to 10
// and 10 to 1.
void mcNextFrame(rt::Clip& mc) { mc.gotoAndStop(mc.currentFrame() % mc.totalFrames() + 1); }

bool fadeTo(rt::DisplayObject& mc, double alpha, double step) {
  mc.setAlpha(rt::approach(mc.alpha(), alpha, step));
  // The exact comparison relies on `approach` landing on the target instead of stepping over it.
  return mc.alpha() == alpha;
}

void showAndPlay(rt::Clip& mc, std::string_view label) {
  mc.show();
  mc.gotoAndPlay(label);
}

void hideAndRewind(rt::Clip& mc) {
  mc.hide();
  mc.gotoAndStop(1);
}

bool inSight(const rt::DisplayObject& object) {
  for (const rt::DisplayObject* at = &object; at; at = at->parent()) {
    if (!at->visible()) return false;
  }
  // A tree that hangs on no stage can be visible all the way up, so the flags alone are not
  // enough.
  return object.stage() != nullptr;
}

void setFittedText(rt::TextField& field, std::string_view text, int fullSize) {
  constexpr int kSmallestFont = 14;
  rt::TextFormat format = field.format();
  field.setText(text);
  // Each size must be set before the width is measured. If none fits, the field keeps the last one
  // tried, 14.
  for (format.size = fullSize; format.size >= kSmallestFont; --format.size) {
    field.setFormat(format);
    if (field.textWidth() <= field.boxWidth() - 2 * rt::TextField::kGutter) return;
  }
}

Picture mcToBitmapData(const rt::DisplayObject& mc, const rt::Rect& region, double scale) {
  return rt::snapshot(mc, region, scale);
}

Picture bitmapDataResize(const Picture& picture, double scale) {
  return BitmapDataMaster::resizeBitmap(picture, scale, scale);
}

bool bitmapDataSave(const rt::BitmapData& picture, int number) {
  if (!rt::files::write(picturePath(number), rt::encodePng(picture))) return false;
  listPicture(number, true);
  return true;
}

bool bitmapDataDelete(int number) {
  if (!rt::files::remove(picturePath(number))) return false;
  listPicture(number, false);
  return true;
}

void ougiCircle(rt::Shape& graphics, rt::Point centre, double radius, double from, double to,
                std::uint32_t rgb) {
  constexpr double kLongestSegment = 2;
  const double sweep = std::clamp(to - from, -360.0, 360.0);
  // A sweep of 90 degrees gets 45 segments and one of 5 degrees gets 3. The minimum of 1 keeps the
  // division below valid when both angles are equal.
  const int segments = std::max(static_cast<int>(std::ceil(std::abs(sweep) / kLongestSegment)), 1);
  std::vector<rt::Point> corners{centre};
  for (int i = 0; i <= segments; ++i) {
    const double angle = (from + sweep * i / segments) * std::numbers::pi / 180;
    corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  graphics.fillPolygon(std::move(corners), {rgb});
}

void changeColor(rt::DisplayObject& mc, std::uint32_t rgb, double share) {
  // A share of 0.25 toward 0xFF8000 keeps 0.75 of each channel and adds 63.75 red, 32 green and no
  // blue.
  const double kept = 1 - share;
  mc.setColorTransform(
      {kept, kept, kept, (rgb >> 16 & 0xFF) * share, (rgb >> 8 & 0xFF) * share, (rgb & 0xFF) * share});
}

int getRandom(int nMin, int nMax) { return MyUtil::xGetRandom(nMin, nMax); }
std::string getCommaString(int n) { return MyUtil::numberFormat(n); }

}  // namespace tovra::Tutility
