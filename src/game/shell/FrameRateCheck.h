// Tells when frames arrive on time again, so that the cover does not open on a stuttering scene.
#pragma once

#include <cstdint>

namespace tovra {

class FrameRateCheck {
 public:
  /// That share of a window's frames must arrive within its length.
  struct Demand {
    double share = 0;
    double seconds = 0;
  };
  /// A device that never keeps up is let through after this many windows.
  static constexpr int kMaxFailedWindows = 5;

  void begin();
  void countFrame() { ++fpsCnt_; }
  /// Judges the window, once it has counted enough frames; a slow one is followed by a new one.
  void judge(int fps);
  bool passed() const { return passed_; }

  Demand standing{0.8, 0.5};
  Demand onetime;  ///< a value above 0 stands in for the standing one

 private:
  void openWindow();

  Demand inUse_;
  std::int64_t fpsCheckTime_ = 0;
  int fpsCnt_ = 0;
  int failedWindows_ = 0;
  bool passed_ = false;
};

}  // namespace tovra
