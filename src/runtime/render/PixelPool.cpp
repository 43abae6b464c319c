#include "runtime/render/PixelPool.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>

namespace rt {
namespace {

constexpr std::size_t kWord = sizeof(std::uint32_t);
/// Addresses only: a page takes memory once it is written.
constexpr std::size_t kReservedWords = (std::size_t{2} << 30) / kWord;
/// A cache line, in words.
constexpr std::size_t kAlignment = 16;

std::size_t roundedUp(std::size_t count, std::size_t unit) { return (count + unit - 1) / unit * unit; }

}  // namespace

PixelPool::PixelPool(std::size_t keptBytes) : gaps_{{0, kReservedWords}} {
  void* pages = mmap(nullptr, kReservedWords * kWord, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  words_ = static_cast<std::uint32_t*>(pages);
  keepAtMost(keptBytes);
}

PixelPool::~PixelPool() { munmap(words_, kReservedWords * kWord); }

PixelPool::Block PixelPool::take(std::size_t count) {
  if (count == 0) return Block(nullptr, {this, 0});
  count = roundedUp(count, kAlignment);
  const std::scoped_lock lock(mutex_);
  // The lowest gap that fits, which keeps to the pages that are there already.
  const auto gap = std::ranges::find_if(gaps_, [count](const auto& each) { return each.second >= count; });
  if (gap == gaps_.end()) throw std::bad_alloc();
  const auto [first, length] = *gap;
  gaps_.erase(gap);
  if (length > count) gaps_.emplace(first + count, length - count);
  return Block(words_ + first, {this, count});
}

void PixelPool::keepAtMost(std::size_t bytes) {
  const std::scoped_lock lock(mutex_);
  keptWords_ = std::min(bytes / kWord, kReservedWords);
  // Where the system has large pages, they are far cheaper to come by.
  madvise(words_, keptWords_ * kWord, MADV_HUGEPAGE);
  for (const auto& [first, length] : gaps_) release(first, first + length);
}

void PixelPool::giveBack(std::uint32_t* words, std::size_t count) {
  const std::scoped_lock lock(mutex_);
  const auto joinNext = [this](auto gap) {
    const auto next = std::next(gap);
    if (next == gaps_.end() || gap->first + gap->second != next->first) return false;
    gap->second += next->second;
    gaps_.erase(next);
    return true;
  };
  auto gap = gaps_.emplace(words - words_, count).first;
  joinNext(gap);
  if (gap != gaps_.begin()) {
    if (const auto before = std::prev(gap); joinNext(before)) gap = before;
  }
  release(gap->first, gap->first + gap->second);
}

/// Gives the system the whole pages among those words, as far as they lie beyond what is kept.
void PixelPool::release(std::size_t first, std::size_t end) {
  const std::size_t page = sysconf(_SC_PAGESIZE) / kWord;
  first = roundedUp(std::max(first, keptWords_), page);
  end = end / page * page;
  if (first < end) madvise(words_ + first, (end - first) * kWord, MADV_DONTNEED);
}

}  // namespace rt
