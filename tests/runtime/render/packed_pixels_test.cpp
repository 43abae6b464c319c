/*
 * Packs part of a surface and unpacks it again, and puts the pixel pool through random takes and
 * releases.
 */
#include "runtime/render/PackedPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace rt {
namespace {

TEST(PackedPixelsTest, AnyPartComesBackExactly) {
  std::mt19937 random(1);
  PixelPool pool;
  // Few colours make runs and rows alike; the widest has steps too long for one code.
  for (const auto& [width, colors] :
       {std::pair(3, 2), {70, 1}, {70, 3}, {70, 999}, {20000, 1}, {20000, 1 << 30}}) {
    const Surface surface = makeSurface(width, 9);
    for (int y = 0; y < 9; ++y)
      std::generate_n(rowOf(surface.get(), y), width, [&] { return random() % colors; });
    // Leaves a margin on every side, so a wrong offset or row length shows.
    const PixelBox part{1, 2, width - 1, 8};
    std::vector<std::uint32_t> pixels(part.area());
    PackedPixels(surface.get(), part, pool).unpack(pixels.data());
    for (int y = 0; y < part.height(); ++y) {
      const std::uint32_t* row = rowOf(surface.get(), part.top + y) + part.left;
      ASSERT_TRUE(std::equal(row, row + part.width(), &pixels[y * part.width()])) << width << ' ' << colors;
    }
  }
}

TEST(PixelPoolTest, BlocksKeepTheirContentAndGapsJoinUp) {
  std::mt19937 random(1);
  PixelPool pool;
  // This block goes back at once. The final large block must begin at the same address, which
  // needs the gaps to have joined up again.
  const std::uint32_t* const start = pool.take(1).get();
  std::vector<std::pair<PixelPool::Block, std::size_t>> blocks(20);
  for (int turn = 0; turn < 500; ++turn) {
    auto& [block, count] = blocks[random() % blocks.size()];
    // Each block is filled with its own count, so a write from another block would lower the
    // tally.
    ASSERT_EQ(std::count(block.get(), block.get() + count, count), count);
    count = random() % 5000;
    block = pool.take(count);
    std::fill_n(block.get(), count, count);
  }
  blocks.clear();
  EXPECT_EQ(pool.take(1 << 20).get(), start);
}

}  // namespace
}  // namespace rt
