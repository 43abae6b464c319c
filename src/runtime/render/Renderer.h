// Draws a stage into a pixel buffer, repainting only what has changed since the last frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

class Clock;
class Stage;

/// The caller's pixels, 0xXXRRGGBB each.
struct PixelBuffer {
  void* pixels = nullptr;
  int width = 0, height = 0;
  int stride = 0;  ///< in bytes
  bool operator==(const PixelBuffer&) const = default;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

class Renderer {
 public:
  /// Nothing is drawn outside `visibleArea`, in stage coordinates; the rest of the screen is `surround`.
  explicit Renderer(const Rect& visibleArea = {0, -75, 640, 1270}, std::uint32_t surround = 0x20244D);
  ~Renderer();

  /// For frames that do not come in real time. The clock tells art at rest from art in motion.
  void setClock(std::shared_ptr<const Clock> clock);

  /// Brings `target`, which must still hold the last frame, up to date, and returns the parts that changed.
  /// A buffer other than the last one is drawn whole.
  std::vector<PixelRect> draw(const Stage& stage, const PixelBuffer& target);
  /// The buffer has lost its content: the next frame is drawn whole.
  void invalidate();
  /// False while some art stands in at another resolution; keep drawing until it is sharp.
  bool settled() const;

  /// Writes the whole screen, every picture sharp, as a PNG file. False if the file cannot be written.
  bool saveScreenshot(const Stage& stage, const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace rt
