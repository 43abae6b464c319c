// One frame of the display tree as a flat list, which can be painted and compared with the frame before.
// Private to the runtime.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "runtime/display/Drawable.h"
#include "runtime/render/Raster.h"

namespace rt {

class DisplayObject;

/// A leaf, or a group whose members follow it in the list.
struct DrawItem {
  const Drawable* drawable = nullptr;  ///< null for a group; valid during its frame only
  std::shared_ptr<const Raster> raster;
  Matrix toDevice;
  double alpha = 1;
  PixelBox box;            ///< all that it may touch
  PixelBox opaque;         ///< where it hides all that lies below
  std::uint64_t look = 0;  ///< of a leaf: equal looks paint equal pixels

  std::size_t end = 0;  ///< of a group: the index after its last member
  std::optional<Crop> crop;
  ColorTransform color;

  /// A group that must be put together on a surface of its own.
  bool isLayer() const { return !drawable && (alpha < 1 || color != ColorTransform{}); }
};

using DrawList = std::vector<DrawItem>;

/// The pixels that an upright crop with square corners leaves; nothing for any other crop.
std::optional<PixelBox> plainCrop(const Crop& crop, const Matrix& toDevice);

/// Boxes, none overlapping, that hold every pixel in which two frames may differ.
std::vector<PixelBox> changesBetween(const DrawList& before, const DrawList& after);

/// Lists frame after frame. It remembers which art is in motion, and so which raster each leaf should show.
class DrawLister {
 public:
  enum class Quality { Quick, Sharp };  ///< Sharp waits for exact rasters, and prepares nothing

  explicit DrawLister(Quality quality) : quality_(quality) {}

  /// `now`, in milliseconds, tells art at rest from art in motion.
  DrawList list(const DisplayObject& root, const Matrix& toDevice, const PixelBox& window,
                std::int64_t now = 0);
  /// Whether the last list holds exact rasters only.
  bool settled() const { return settled_; }

 private:
  struct Memory {
    std::uint64_t revision = 0;
    Matrix toDevice;
    std::int64_t since = 0;  ///< when it took that size and angle
    std::shared_ptr<const Raster> raster;
    std::uint64_t frame = 0;
  };
  struct PendingArt {
    std::size_t index;
    std::shared_ptr<const Artwork> artwork;
    Memory* memory;
    bool grouped;
  };

  void add(const DisplayObject& object, const Matrix& outer, PixelBox window);
  void addContent(const DisplayObject& object, const Matrix& toDevice, const PixelBox& window);
  void addLeaf(const DisplayObject& object, const Matrix& toDevice, const PixelBox& window);
  void closeGroup(std::size_t index);
  void prepare(const DisplayObject& object, const Matrix& toDevice);
  Memory& remember(const DisplayObject& object, const Matrix& toDevice);
  void chooseRasters();
  void chooseRaster(const PendingArt& art);
  void finish(std::size_t first, std::size_t end, std::uint64_t groupLook, bool mayHide);

  Quality quality_;
  DrawList items_;
  std::vector<PendingArt> pending_;
  std::unordered_map<const DisplayObject*, Memory> memories_;
  int openGroups_ = 0;
  std::uint64_t frame_ = 0;
  std::int64_t now_ = 0;
  bool searching_ = false;  ///< whether this frame looks for hidden art to prepare
  bool settled_ = true;
};

}  // namespace rt
