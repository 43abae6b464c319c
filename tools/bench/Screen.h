// A 640 x 1120 stage with a renderer and pixels of its own.
#pragma once

#include <thread>
#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace tovra::bench {

struct Screen {
  static constexpr int kWidth = 640, kHeight = 1120;

  /// Gives the number of pixels that were repainted.
  int draw() {
    int painted = 0;
    for (const rt::PixelRect& part : renderer.draw(stage, {pixels.data(), kWidth, kHeight, kWidth * 4})) {
      painted += part.width * part.height;
    }
    return painted;
  }

  void settle() {
    for (draw(); !renderer.settled(); draw()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  rt::Stage stage{kWidth, kHeight};
  rt::Renderer renderer;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight);
};

}  // namespace tovra::bench
