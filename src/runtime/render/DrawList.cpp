#include "runtime/render/DrawList.h"

#include <algorithm>
#include <utility>

#include "runtime/core/Hash.h"
#include "runtime/display/Container.h"
#include "runtime/render/RasterCache.h"

namespace rt {
namespace {

/// Longer than a tick, so that the steps of a tween do not count as rests.
constexpr int kRestMs = 70;
/// Most of a scene is hidden, and none of that is urgent: it is looked through once in this many frames.
constexpr int kFramesPerSearch = 8;
constexpr double kFaintest = 0.5 / 255;
/// Two changed boxes are painted as one if that takes in no more than this many needless pixels.
constexpr int kCheapPixels = 64 * 64;
constexpr std::size_t kMostChanges = 32;

void addChange(std::vector<PixelBox>& changes, PixelBox box) {
  if (box.empty()) return;
  const auto joins = [&](const PixelBox& other) {
    return !box.intersected(other).empty() || changes.size() >= kMostChanges ||
           box.united(other).area() <= box.area() + other.area() + kCheapPixels;
  };
  for (auto other = changes.end(); (other = std::ranges::find_if(changes, joins)) != changes.end();) {
    box = box.united(*other);
    changes.erase(other);
  }
  changes.push_back(box);
}

}  // namespace

std::optional<PixelBox> plainCrop(const Crop& crop, const Matrix& toDevice) {
  if (crop.radius > 0 || toDevice.b != 0 || toDevice.c != 0) return std::nullopt;
  return PixelBox::nearest(toDevice.apply(crop.box));
}

std::vector<PixelBox> changesBetween(const DrawList& before, const DrawList& after) {
  std::vector<std::pair<std::uint64_t, std::size_t>> looks;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i].drawable) looks.emplace_back(before[i].look, i);
  }
  std::ranges::sort(looks);

  // A leaf is unchanged if the frame before had its like, in the same order among the unchanged ones.
  std::vector<PixelBox> changes;
  std::size_t next = 0;
  const auto dropUpTo = [&](std::size_t end) {
    for (; next < end; ++next) {
      if (before[next].drawable) addChange(changes, before[next].box);
    }
  };
  for (const DrawItem& item : after) {
    if (!item.drawable) continue;
    const auto like = std::ranges::lower_bound(looks, std::pair(item.look, next));
    if (like != looks.end() && like->first == item.look) {
      dropUpTo(like->second);
      ++next;
    } else {
      addChange(changes, item.box);
    }
  }
  dropUpTo(before.size());
  return changes;
}

DrawList DrawLister::list(const DisplayObject& root, const Matrix& toDevice, const PixelBox& window,
                          std::int64_t now) {
  searching_ = frame_++ % kFramesPerSearch == 0 && quality_ == Quality::Quick;
  now_ = now;
  add(root, toDevice, window);
  chooseRasters();
  finish(0, items_.size(), 0, true);
  std::erase_if(memories_, [this](const auto& entry) {
    return entry.second.frame != frame_ && (searching_ || entry.second.raster);
  });
  DrawList items = std::exchange(items_, {});
  items_.reserve(items.size());
  return items;
}

void DrawLister::add(const DisplayObject& object, const Matrix& outer, PixelBox window) {
  if (object.isMask()) return;
  const bool hidden = !object.visible() || !object.present() || !(object.alpha() > kFaintest);
  if (hidden && !searching_) return;
  const Matrix toDevice = outer * object.matrix();
  if (hidden) return prepare(object, toDevice);
  if (!isDrawable(toDevice)) return;

  DrawItem group{.toDevice = toDevice,
                 .alpha = std::min(object.alpha(), 1.0),
                 .crop = object.visibleArea(),
                 .color = object.colorTransform()};
  if (group.crop) {
    const auto plain = plainCrop(*group.crop, toDevice);
    window = window.intersected(plain ? *plain : PixelBox::around(toDevice.apply(group.crop->box)));
    if (plain) group.crop.reset();  // The boxes of its members say it all.
  }
  if (!group.crop && !group.isLayer()) return addContent(object, toDevice, window);
  const std::size_t index = items_.size();
  items_.push_back(std::move(group));
  ++openGroups_;
  addContent(object, toDevice, window);
  --openGroups_;
  closeGroup(index);
}

void DrawLister::addContent(const DisplayObject& object, const Matrix& toDevice, const PixelBox& window) {
  if (object.drawable()) addLeaf(object, toDevice, window);
  if (const Container* container = object.asContainer()) {
    for (const auto& child : container->children()) add(*child, toDevice, window);
  }
}

void DrawLister::addLeaf(const DisplayObject& object, const Matrix& toDevice, const PixelBox& window) {
  const Drawable& drawable = *object.drawable();
  const Rect bounds = drawable.paintBounds();
  if (bounds.empty()) return;
  // The margin is for smoothed edges, and for the snap to whole pixels.
  DrawItem leaf{.drawable = &drawable,
                .toDevice = toDevice,
                .box = PixelBox::around(toDevice.apply(bounds)).grown(1).intersected(window)};
  if (leaf.box.empty()) return prepare(object, toDevice);
  if (PlacedArtwork art = drawable.artwork(); art.artwork) {
    leaf.toDevice = toDevice * art.transform;
    if (!isDrawable(leaf.toDevice)) return;
    pending_.push_back(
        {items_.size(), std::move(art.artwork), &remember(object, leaf.toDevice), openGroups_ > 0});
  }
  items_.push_back(std::move(leaf));
}

void DrawLister::closeGroup(std::size_t index) {
  DrawItem& group = items_[index];
  group.end = items_.size();
  const std::size_t members = group.end - index - 1;
  if (members == 0) return items_.pop_back();
  // A lone leaf can fade by itself, with no layer.
  const auto isLeaf = [](const DrawItem& item) { return item.drawable != nullptr; };
  if (std::count_if(items_.begin() + index, items_.end(), isLeaf) == 1) {
    items_.back().alpha *= std::exchange(group.alpha, 1);
  }
}

/// Hidden art is prepared once, when it is first met, so that it cannot keep the cache churning.
void DrawLister::prepare(const DisplayObject& object, const Matrix& toDevice) {
  if (!searching_) return;
  if (const Container* container = object.asContainer()) {
    for (const auto& child : container->children()) prepare(*child, toDevice * child->matrix());
  } else if (const Drawable* drawable = object.drawable()) {
    Memory& memory = memories_[&object];
    if (memory.revision != drawable->revision()) drawable->prepare(toDevice);
    memory = {.revision = drawable->revision(), .toDevice = {.a = 0}, .frame = frame_};
  }
}

DrawLister::Memory& DrawLister::remember(const DisplayObject& object, const Matrix& toDevice) {
  Memory& memory = memories_[&object];
  const std::uint64_t revision = object.drawable()->revision();
  if (memory.revision != revision || !sameShape(memory.toDevice, toDevice)) {
    memory = {.revision = revision, .toDevice = toDevice, .since = now_};
  }
  memory.frame = frame_;
  return memory;
}

void DrawLister::chooseRasters() {
  // Asking for all before waiting for any lets every thread help with a new scene.
  for (const PendingArt& art : pending_) {
    if (!art.memory->raster) RasterCache::shared().introduce(art.artwork, art.memory->toDevice);
  }
  // From the top down, so that nothing waits for art that is covered: a scene is made behind a curtain.
  settled_ = true;
  PixelBox covered;
  for (auto art = pending_.rbegin(); art != pending_.rend(); ++art) {
    DrawItem& item = items_[art->index];
    if (covered.intersected(item.box) == item.box) {
      art->memory->raster.reset();
      item.box = {};
      continue;
    }
    chooseRaster(*art);
    if (art->grouped || item.alpha < 1) continue;
    const PixelBox opaque = item.box.intersected(item.raster->opaqueBox(item.toDevice));
    if (opaque.area() > covered.area()) covered = opaque;
  }
  pending_.clear();
}

void DrawLister::chooseRaster(const PendingArt& art) {
  Memory& memory = *art.memory;
  const auto isExact = [&] { return memory.raster && memory.raster->madeFor(memory.toDevice); };
  if (quality_ == Quality::Sharp) {
    memory.raster = RasterCache::shared().now(art.artwork, memory.toDevice);
  } else if (!isExact()) {
    memory.raster = RasterCache::shared().best(art.artwork, memory.toDevice, now_ - memory.since >= kRestMs);
  }
  settled_ = settled_ && isExact();
  items_[art.index].raster = memory.raster;
}

/// Works out the boxes and looks of the items from `first` to `end`, which lie in one group.
void DrawLister::finish(std::size_t first, std::size_t end, std::uint64_t groupLook, bool mayHide) {
  for (std::size_t i = first; i < end;) {
    DrawItem& item = items_[i];
    Hash look;
    look.add(groupLook).add(item.alpha);
    if (item.drawable) {
      if (item.raster) item.box = item.box.intersected(item.raster->box(item.toDevice));
      if (item.raster && mayHide && item.alpha == 1)
        item.opaque = item.box.intersected(item.raster->opaqueBox(item.toDevice));
      look.add(item.raster ? ~item.raster->serial() : item.drawable->revision());
      item.look = look.add(item.toDevice).add(item.box).value();
      ++i;
      continue;
    }
    if (item.crop) look.add(*item.crop).add(item.toDevice);
    finish(i + 1, item.end, look.add(item.color).value(), false);
    for (++i; i < item.end; ++i) item.box = item.box.united(items_[i].box);
  }
}

}  // namespace rt
