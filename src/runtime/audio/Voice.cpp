/*
 * Resamples a file to the mixer's rate and adds it, scaled by a gliding gain, to a buffer. `addTo`
 * blends `current_` with `next_` by `phase_`, and `advance` then moves that pair along the file.
 * Other threads only set the atomic wishes for gain and stop, which take effect at the next
 * `addTo`.
 */
#include "runtime/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/Mixer.h"

namespace rt {
namespace {

/// The gain glides, by 1 in about 6 ms, because a jump is heard as a click.
constexpr float kGainStep = 1.0f / 256;

}  // namespace

Voice::Voice(std::unique_ptr<OggFile> file, double fromMilliseconds)
    : file_(std::move(file)),
      step_(static_cast<double>(file_->sampleRate()) / Mixer::kSampleRate),
      left_(file_->length() - fromMilliseconds) {
  if (fromMilliseconds > 0) file_->seek(fromMilliseconds);
  current_ = file_->next();
  next_ = file_->next();
}

std::size_t Voice::addTo(std::span<float> samples) {
  const bool stopped = stopped_;
  const float goal = stopped ? 0 : wantedGain_.load();
  // The first call starts right at the goal, without a glide.
  float gain = gain_.value_or(goal);
  std::size_t done = 0;
  // A stopped voice sounds on until its gain is 0: from 1 that takes 256 frames. Samples are
  // written in pairs, so the span must have an even size.
  while (done < samples.size() && current_ && !(stopped && gain == 0)) {
    gain = std::clamp(goal, gain - kGainStep, gain + kGainStep);
    // The last frame has no successor and is blended with itself.
    const OggFile::Frame ahead = next_.value_or(*current_);
    const auto share = static_cast<float>(phase_);
    samples[done++] += gain * std::lerp(current_->left, ahead.left, share);
    samples[done++] += gain * std::lerp(current_->right, ahead.right, share);
    advance();
  }
  gain_ = gain;
  const double mixed = static_cast<double>(done) / Mixer::kChannels * 1000 / Mixer::kSampleRate;
  left_ = current_ ? std::max(left_ - mixed, 0.0) : 0;
  return done;
}

void Voice::advance() {
  // A file at 22050 Hz has a step of 0.5, so each of its frames serves two of the mixer's, the
  // second blended halfway to the next. With a step above 1, one call may pass over several
  // frames.
  for (phase_ += step_; phase_ >= 1; --phase_) {
    current_ = next_;
    next_ = file_->next();
  }
}

}  // namespace rt
