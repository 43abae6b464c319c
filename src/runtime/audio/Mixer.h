// Sums the sounding voices into the stream that the host's audio device pulls.
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace rt {

class Voice;

/// Safe to use from the game's thread and the device's at once.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  /// Overwrites `samples`, left and right in turn, with values from -1 to 1.
  void mix(std::span<float> samples);

  /// The voice begins on the very sample after `leader` ends, or at once if that is not sounding.
  void add(std::shared_ptr<Voice> voice, const Voice* leader = nullptr);
  void stopAll();

 private:
  std::mutex mutex_;
  std::vector<std::vector<std::shared_ptr<Voice>>> queues_;  ///< the first of each is sounding
};

}  // namespace rt
