#include "runtime/render/RasterCache.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/render/Raster.h"

namespace rt {
namespace {

/// The largest raster that each thread takes on. The rasteriser needs scratch surfaces several times the size
/// of its result, so those that fill the screen are made one at a time.
constexpr double kWorkerLimits[] = {INFINITY, 4e5};
/// A thread that runs out of work after this many gives back the memory that they left behind.
constexpr int kRastersPerTidying = 20;
/// For one raster, at one pixel to the stage unit.
constexpr double kMostPixels = 4e6;
/// The same for one that is only seen in motion.
constexpr double kMostRungPixels = 1.2e6;
/// Room in the pool for the gaps between rasters, and for a screen that shows more than the bound.
constexpr double kPoolSlack = 1.5;

/// How far a raster may be enlarged, and shrunk, and still look right in motion.
constexpr double kMostEnlarged = 1.25, kMostShrunk = 2.5;
/// Enlarged up to this, or shrunk by any amount, a raster is better than a wait.
constexpr double kPassablyEnlarged = 2.5;
constexpr double kLowestRung = 1.0 / 8;

Point scalesOf(const Matrix& m) { return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)}; }

/// 0 for a raster that was made for the transform; up to 1 for one that can stand in.
double misfit(const Matrix& made, const Matrix& wanted) {
  if (sameShape(made, wanted)) return 0;
  const Point have = scalesOf(made), need = scalesOf(wanted);
  return std::max({need.x / have.x / kMostEnlarged, need.y / have.y / kMostEnlarged,
                   have.x / need.x / kMostShrunk, have.y / need.y / kMostShrunk});
}

bool isPassable(const Matrix& made, const Matrix& wanted) {
  const Point have = scalesOf(made), need = scalesOf(wanted);
  return std::max(need.x / have.x, need.y / have.y) <= kPassablyEnlarged;
}

/// Left to itself, glibc lets each thread's heap keep the largest scratch surfaces that it ever held.
void limitIdleHeap([[maybe_unused]] double screenArea) {
#ifdef __GLIBC__
  constexpr double kScreenful = 5e6, kLargestAllowed = 32e6;
  const int largest = static_cast<int>(std::min(kScreenful * screenArea, kLargestAllowed));
  mallopt(M_MMAP_THRESHOLD, largest);
  mallopt(M_TRIM_THRESHOLD, 2 * largest);
#endif
}

void tidyThread() {
  forgetRasterFonts();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

RasterCache::~RasterCache() {
  {
    const Lock lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

RasterCache& RasterCache::shared() {
  static RasterCache cache;
  return cache;
}

void RasterCache::setScreenScale(double scale) {
  const Lock lock(mutex_);
  if (std::exchange(screenScale_, scale) == scale) return;
  limitIdleHeap(screenArea());
  // Only the game's own thread cannot afford to wait for fresh pages.
  unpackedPool_.keepAtMost(bound_.unpacked * screenArea() * kPoolSlack);
}

void RasterCache::prepare(const Source& artwork, const Matrix& toDevice) {
  if (!isDrawable(toDevice)) return;
  const Lock lock(mutex_);
  const Handle near = closest(*artwork, toDevice, false);
  if (near && misfit(near->toDevice, toDevice) <= 1) {
    near->lastUse = ++clock_;
  } else {
    request(artwork, toDevice, false);
  }
}

void RasterCache::introduce(const Source& artwork, const Matrix& toDevice) {
  const Lock lock(mutex_);
  if (const Handle atHand = closest(*artwork, toDevice, true)) {
    atHand->lastUse = ++clock_;
    return;
  }
  const Handle coming = closest(*artwork, toDevice, false);
  request(artwork, coming && misfit(coming->toDevice, toDevice) <= 1 ? coming->toDevice : toDevice, true);
}

RasterCache::Result RasterCache::now(const Source& artwork, const Matrix& toDevice) {
  Lock lock(mutex_);
  return await(lock, request(artwork, toDevice, false));
}

RasterCache::Result RasterCache::best(const Source& artwork, const Matrix& toDevice, bool atRest) {
  Lock lock(mutex_);
  const Handle atHand = closest(*artwork, toDevice, true);
  const Handle coming = closest(*artwork, toDevice, false);
  Handle goal = coming;
  if (atRest || !coming) {
    goal = request(artwork, toDevice, true);
  } else if (misfit(coming->toDevice, toDevice) > 1) {
    goal = request(artwork, rungFor(*artwork, toDevice), true);
  } else if (!coming->raster) {
    request(artwork, coming->toDevice, true);
  }
  const bool passable = atHand && isPassable(atHand->toDevice, toDevice);
  return await(lock, passable ? atHand : goal);
}

std::size_t RasterCache::bytes() const {
  const Lock lock(mutex_);
  return bytes_.packed + bytes_.unpacked;
}

std::size_t RasterCache::made() const {
  const Lock lock(mutex_);
  return made_;
}

bool RasterCache::idle() const {
  const Lock lock(mutex_);
  return queue_.empty() && underWay_ == 0;
}

RasterCache::Handle RasterCache::closest(const Artwork& artwork, const Matrix& toDevice,
                                         bool finishedOnly) const {
  Handle found;
  double least = 0;
  for (auto [at, end] = entries_.equal_range(artwork.hash); at != end; ++at) {
    if (finishedOnly && !at->second->raster) continue;
    if (const double own = misfit(at->second->toDevice, toDevice); !found || own < least) {
      found = at->second;
      least = own;
    }
  }
  return found;
}

RasterCache::Handle RasterCache::request(const Source& artwork, const Matrix& toDevice, bool urgent) {
  Handle entry = closest(*artwork, toDevice, false);
  const bool fresh = !entry || !sameShape(entry->toDevice, toDevice);
  if (fresh) {
    entry = std::make_shared<Entry>(Entry{artwork->hash, toDevice, artwork});
    entries_.emplace(artwork->hash, entry);
  }
  entry->lastUse = ++clock_;
  if (entry->waiting && (fresh || urgent)) {
    // An entry may be queued twice; whoever comes second finds it started.
    queue_.insert(urgent ? queue_.begin() : queue_.end(), entry);
    while (workers_.size() < std::size(kWorkerLimits))
      workers_.emplace_back(&RasterCache::work, this, kWorkerLimits[workers_.size()]);
    queued_.notify_all();
  }
  return entry;
}

/// The nearest of the screen's scale, its doubles and its halves, that can stand in and is not vast.
Matrix RasterCache::rungFor(const Artwork& artwork, const Matrix& toDevice) const {
  const double unit = screenScale_ > 0 ? screenScale_ : 1;
  const auto rung = [unit](double scale) {
    return unit * std::max(kLowestRung, std::exp2(std::ceil(std::log2(scale / unit / kMostEnlarged))));
  };
  const Point scales = scalesOf(toDevice);
  Matrix chosen{.a = rung(scales.x), .d = rung(scales.y)};
  while (std::min(chosen.a, chosen.d) > unit &&
         artwork.box.width * chosen.a * artwork.box.height * chosen.d > kMostRungPixels * screenArea()) {
    chosen = Matrix{.a = 0.5, .d = 0.5} * chosen;
  }
  return chosen;
}

RasterCache::Result RasterCache::await(Lock& lock, const Handle& entry) {
  if (entry->waiting) rasterise(lock, *entry);
  finished_.wait(lock, [&] { return entry->raster != nullptr; });
  entry->lastUse = ++clock_;
  if (!entry->raster->unpacked()) unpack(*entry->raster);
  return entry->raster;
}

void RasterCache::rasterise(Lock& lock, Entry& entry) {
  const Source artwork = std::exchange(entry.waiting, nullptr);
  const double mostPixels = kMostPixels * screenArea();
  ++underWay_;
  lock.unlock();
  auto raster = std::make_shared<Raster>(*artwork, entry.toDevice, mostPixels, packedPool_);
  lock.lock();
  bytes_.packed += raster->packedBytes();
  --underWay_;
  ++made_;
  entry.raster = std::move(raster);
  evict();
  finished_.notify_all();
}

RasterCache::Entries::iterator RasterCache::leastNeeded(bool unpackedOnly) {
  auto oldest = entries_.end();
  for (auto at = entries_.begin(); at != entries_.end(); ++at) {
    Entry& entry = *at->second;
    if (entry.raster.use_count() > 1) entry.lastUse = clock_;  // It is on the screen.
    if (at->second.use_count() != 1 || entry.raster.use_count() != 1) continue;
    if (unpackedOnly && !entry.raster->unpacked()) continue;
    if (oldest == entries_.end() || entry.lastUse < oldest->second->lastUse) oldest = at;
  }
  return oldest;
}

/// Makes room first, so that the pages of what goes serve for what comes.
void RasterCache::unpack(Raster& raster) {
  bytes_.unpacked += raster.unpackedBytes();
  while (bytes_.unpacked > bound_.unpacked * screenArea()) {
    const auto oldest = leastNeeded(true);
    if (oldest == entries_.end()) break;
    bytes_.unpacked -= oldest->second->raster->unpackedBytes();
    oldest->second->raster->pack();
  }
  raster.unpack(unpackedPool_);
}

void RasterCache::evict() {
  while (bytes_.packed > bound_.packed * screenArea()) {
    const auto oldest = leastNeeded(false);
    if (oldest == entries_.end()) break;
    const Raster& raster = *oldest->second->raster;
    bytes_.packed -= raster.packedBytes();
    if (raster.unpacked()) bytes_.unpacked -= raster.unpackedBytes();
    entries_.erase(oldest);
  }
}

void RasterCache::work(double largest) {
  const auto isMine = [&](const std::weak_ptr<Entry>& queued) {
    const Handle entry = queued.lock();
    if (!entry || !entry->waiting) return true;  // to be thrown away
    const Rect size = entry->toDevice.apply(entry->waiting->box);
    return size.width * size.height <= largest * screenArea();
  };
  Lock lock(mutex_);
  for (int untidy = 0; !stopping_;) {
    if (const auto next = std::ranges::find_if(queue_, isMine); next != queue_.end()) {
      const Handle entry = next->lock();
      queue_.erase(next);
      if (!entry || !entry->waiting) continue;
      rasterise(lock, *entry);
      ++untidy;
    } else if (untidy >= kRastersPerTidying) {
      untidy = 0;
      lock.unlock();
      tidyThread();
      lock.lock();
    } else {
      queued_.wait(lock);
    }
  }
}

double RasterCache::screenArea() const { return std::max(1.0, screenScale_ * screenScale_); }

}  // namespace rt
