// Rasterises art on threads of its own, and keeps the results, least recently used out first, within a bound.
// All are kept packed, so that a whole scene can be ready ahead of need; those lately shown unpacked as well.
// Private to the runtime; called from the game's thread only.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/render/Artwork.h"
#include "runtime/render/PixelPool.h"

namespace rt {

class Raster;

class RasterCache {
 public:
  using Source = std::shared_ptr<const Artwork>;
  using Result = std::shared_ptr<const Raster>;

  struct Bytes {
    std::size_t packed = 0, unpacked = 0;
  };
  /// At one pixel to the stage unit; the bound grows with the screen.
  static constexpr Bytes kDefaultBound{16 << 20, 12 << 20};

  /// No raster may outlive it.
  explicit RasterCache(Bytes bound = kDefaultBound) : bound_(bound) {}
  ~RasterCache();
  static RasterCache& shared();

  /// Pixels to the stage unit; 0 while no frames are drawn.
  double screenScale() const { return screenScale_; }
  void setScreenScale(double scale);

  /// Queues the art behind all other work, unless something that can stand in for it is made or queued.
  void prepare(const Source& artwork, const Matrix& toDevice);
  /// Queues art of which there is no raster at all ahead of all other work.
  void introduce(const Source& artwork, const Matrix& toDevice);
  /// The raster for this very transform, waiting for it if need be.
  Result now(const Source& artwork, const Matrix& toDevice);
  /// The best raster at hand; it waits only if none is passable. For art at rest the exact one is then made
  /// in the background; for art that is turning or changing size, one that serves a whole range of sizes.
  Result best(const Source& artwork, const Matrix& toDevice, bool atRest);

  /// Rasters that are held elsewhere count, but are never dropped.
  std::size_t bytes() const;
  /// How many rasters have been made so far.
  std::size_t made() const;
  /// Whether nothing is being made or waits to be.
  bool idle() const;

 private:
  struct Entry {
    std::uint64_t hash;
    Matrix toDevice;
    Source waiting;                  ///< until some thread starts on it
    std::shared_ptr<Raster> raster;  ///< once that has finished
    std::uint64_t lastUse = 0;
  };
  using Lock = std::unique_lock<std::mutex>;
  using Handle = std::shared_ptr<Entry>;
  using Entries = std::multimap<std::uint64_t, Handle>;

  Handle closest(const Artwork& artwork, const Matrix& toDevice, bool finishedOnly) const;
  Handle request(const Source& artwork, const Matrix& toDevice, bool urgent);
  Matrix rungFor(const Artwork& artwork, const Matrix& toDevice) const;
  Result await(Lock& lock, const Handle& entry);
  void rasterise(Lock& lock, Entry& entry);
  /// The least recently used raster that nobody holds, of all or of the unpacked ones.
  Entries::iterator leastNeeded(bool unpackedOnly);
  void unpack(Raster& raster);
  void evict();
  /// Makes queued rasters of up to that many pixels, at one pixel to the stage unit.
  void work(double largest);
  double screenArea() const;

  PixelPool packedPool_, unpackedPool_;
  mutable std::mutex mutex_;
  std::condition_variable queued_, finished_;
  Entries entries_;
  std::deque<std::weak_ptr<Entry>> queue_;
  std::vector<std::thread> workers_;
  Bytes bound_, bytes_;
  std::size_t made_ = 0, underWay_ = 0;
  std::uint64_t clock_ = 0;
  double screenScale_ = 0;
  bool stopping_ = false;
};

}  // namespace rt
