// Memory for large blocks of pixels. On the heap they would pin the holes that the rasteriser's scratch
// surfaces leave, and fresh pages from the system cost more than filling them does; so the pool hands out the
// same pages again and again. Private to the runtime, and safe on any thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace rt {

class PixelPool {
 public:
  struct Return {
    void operator()(std::uint32_t* words) const { pool->giveBack(words, count); }
    PixelPool* pool;
    std::size_t count;
  };
  /// Must not outlive its pool.
  using Block = std::unique_ptr<std::uint32_t[], Return>;

  static constexpr std::size_t kAll = SIZE_MAX / 2;

  /// See `keepAtMost`.
  explicit PixelPool(std::size_t keptBytes = 0);
  ~PixelPool();

  /// That many words, of any content; null for none. Throws std::bad_alloc.
  Block take(std::size_t count);
  /// Free pages beyond this many bytes go back to the system.
  void keepAtMost(std::size_t bytes);

 private:
  void giveBack(std::uint32_t* words, std::size_t count);
  void release(std::size_t first, std::size_t end);

  std::mutex mutex_;
  std::uint32_t* words_;
  std::map<std::size_t, std::size_t> gaps_;  ///< the length of each, by its first word
  std::size_t keptWords_ = 0;
};

}  // namespace rt
