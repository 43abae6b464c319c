// One pass of a sound on its way to the mixer.
#pragma once

#include <atomic>
#include <span>

#include "runtime/audio/OggFile.h"

namespace rt {

/// `addTo` belongs to the audio device's thread; the rest may be called from the game's.
class Voice {
 public:
  Voice(std::unique_ptr<OggFile> file, double fromMilliseconds);

  void setGain(float gain) { wantedGain_ = gain; }
  void stop() { stopped_ = true; }
  /// Milliseconds that have yet to be mixed.
  double left() const { return left_; }

  /// Gives the number of samples that it added to, which falls short once it has ended.
  std::size_t addTo(std::span<float> samples);

 private:
  void advance();

  std::unique_ptr<OggFile> file_;
  double step_;  ///< frames of the file for each frame of the mixer
  double phase_ = 0;
  std::optional<OggFile::Frame> current_, next_;
  std::optional<float> gain_;
  std::atomic<float> wantedGain_ = 1;
  std::atomic<bool> stopped_ = false;
  std::atomic<double> left_;
};

}  // namespace rt
