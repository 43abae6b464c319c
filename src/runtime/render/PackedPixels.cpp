/*
 * Packs rows of pixels into steps and the colours they use, and writes them out again. `Packer`
 * takes the longer of two runs at each point of a row, and the constructor then joins both lists
 * in one block from the pool. `unpack` reads the two side by side, so both ends must agree on how
 * many colours a step uses up: none for `kAbove`, one for `kRepeated`, one per pixel for
 * `kListed`.
 */
#include "runtime/render/PackedPixels.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace rt {
namespace {

/// The next pixels of a row: those above them, one colour repeated, or a colour each.
enum Kind : std::uint16_t { kAbove, kRepeated, kListed };
struct Step {
  std::uint16_t kind : 2;
  std::uint16_t length : 14;
};
static_assert(2 * sizeof(Step) == sizeof(std::uint32_t));
constexpr int kLongestStep = (1 << 14) - 1;

struct Packer {
  void add(Kind kind, int length) { steps.push_back({kind, static_cast<std::uint16_t>(length)}); }

  void addRow(const std::uint32_t* row, const std::uint32_t* above, int width) {
    for (int x = 0; x < width;) {
      const int most = std::min(width - x, kLongestStep);
      int alike = 0, repeated = 1;
      while (above && alike < most && row[x + alike] == above[x + alike]) ++alike;
      while (repeated < most && row[x + repeated] == row[x]) ++repeated;
      // A tie goes to the row above, which costs no colour. The first row has none above it, so
      // `unpack` never reaches back before its output.
      if (alike >= repeated) {
        add(kAbove, alike);
      } else {
        addColor(row[x], repeated);
      }
      x += std::max(alike, repeated);
    }
  }

  void addColor(std::uint32_t color, int length) {
    colors.push_back(color);
    if (length > 1) return add(kRepeated, length);
    // Single pixels extend the list before them, even across the end of a row. The pixels A A A B
    // C make a repeat of three and a list of two.
    if (steps.empty() || steps.back().kind != kListed || steps.back().length == kLongestStep) add(kListed, 0);
    ++steps.back().length;
  }

  std::vector<Step> steps;
  std::vector<std::uint32_t> colors;
};

}  // namespace

PackedPixels::PackedPixels(cairo_surface_t* surface, const PixelBox& part, PixelPool& pool)
    : width_(part.width()) {
  if (part.empty()) return;
  Packer packer;
  const std::uint32_t* above = nullptr;
  for (int y = part.top; y < part.bottom; ++y) {
    const std::uint32_t* row = rowOf(surface, y) + part.left;
    packer.addRow(row, above, width_);
    above = row;
  }
  colorCount_ = packer.colors.size();
  stepCount_ = packer.steps.size();
  words_ = pool.take(colorCount_ + stepWords());
  std::memcpy(std::ranges::copy(packer.colors, words_.get()).out, packer.steps.data(),
              stepCount_ * sizeof(Step));
}

void PackedPixels::unpack(std::uint32_t* out) const {
  const std::uint32_t* color = words_.get();
  const auto* steps = reinterpret_cast<const std::byte*>(color + colorCount_);
  for (std::size_t i = 0; i < stepCount_; ++i) {
    Step step;
    std::memcpy(&step, steps + i * sizeof step, sizeof step);
    if (step.kind == kAbove) {
      out = std::copy_n(out - width_, +step.length, out);
    } else if (step.kind == kRepeated) {
      out = std::fill_n(out, +step.length, *color++);
    } else {
      out = std::copy_n(color, +step.length, out);
      color += step.length;
    }
  }
}

}  // namespace rt
