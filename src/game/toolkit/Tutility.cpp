#include "game/toolkit/Tutility.h"

#include <algorithm>

#include "runtime/core/Numbers.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Snapshot.h"
#include "runtime/text/TextField.h"

namespace tovra::Tutility {

namespace {

void forEachClip(rt::Container& tree, void (rt::Clip::*action)()) {
  if (auto* clip = dynamic_cast<rt::Clip*>(&tree)) (clip->*action)();
  for (const auto& child : tree.children()) {
    if (rt::Container* branch = child->asContainer()) forEachClip(*branch, action);
  }
}

}  // namespace

void toEnabled(rt::DisplayObject& mc, bool enabled) {
  mc.setInputEnabled(enabled);
  if (rt::Container* container = mc.asContainer()) container->setChildInputEnabled(enabled);
}

void mcExceptAllMouseEnaChildFalse(rt::Container& mc, const std::vector<const rt::DisplayObject*>& except) {
  for (const auto& child : mc.children()) {
    if (std::ranges::count(except, child.get()) == 0) child->setInputEnabled(false);
    if (rt::Container* branch = child->asContainer()) branch->setChildInputEnabled(false);
  }
}

void _stopAllMovieClips(rt::Container& dc) { forEachClip(dc, &rt::Clip::stop); }
void _playAllMovieClips(rt::Container& dc) { forEachClip(dc, &rt::Clip::play); }

void mcNextFrame(rt::Clip& mc) { mc.gotoAndStop(mc.currentFrame() % mc.totalFrames() + 1); }

bool fadeTo(rt::DisplayObject& mc, double alpha, double step) {
  mc.setAlpha(rt::approach(mc.alpha(), alpha, step));
  return mc.alpha() == alpha;
}

void setFittedText(rt::TextField& field, std::string_view text, int fullSize) {
  constexpr int kSmallestFont = 14;
  rt::TextFormat format = field.format();
  field.setText(text);
  for (format.size = fullSize; format.size >= kSmallestFont; --format.size) {
    field.setFormat(format);
    if (field.textWidth() <= field.boxWidth() - 2 * rt::TextField::kGutter) return;
  }
}

Picture mcToBitmapData(const rt::DisplayObject& mc, const rt::Rect& region, double scale) {
  return rt::snapshot(mc, region, scale);
}

void changeColor(rt::DisplayObject& mc, std::uint32_t rgb, double share) {
  const double kept = 1 - share;
  mc.setColorTransform(
      {kept, kept, kept, (rgb >> 16 & 0xFF) * share, (rgb >> 8 & 0xFF) * share, (rgb & 0xFF) * share});
}

}  // namespace tovra::Tutility
