/*
 * Sums queues of voices into the device's buffer. The voices of one queue sound one after another
 * and the queues sound together, all under one mutex, since `mix` runs on the device's thread
 * while others add and stop voices.
 */
#include "runtime/audio/Mixer.h"

#include <algorithm>

#include "runtime/audio/Voice.h"

namespace rt {

void Mixer::mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  const std::lock_guard lock(mutex_);
  for (auto& queue : queues_) {
    for (std::span<float> rest = samples; !rest.empty() && !queue.empty();) {
      rest = rest.subspan(queue.front()->addTo(rest));
      // Room left over means that this voice has ended, so the next in its queue goes on within
      // the same buffer, with no gap.
      if (!rest.empty()) queue.erase(queue.begin());
    }
  }
  std::erase_if(queues_, [](const auto& queue) { return queue.empty(); });
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::add(std::shared_ptr<Voice> voice, const Voice* leader) {
  const std::lock_guard lock(mutex_);
  // `back()` needs a queue that is not empty; `mix` sees to that by erasing emptied queues before
  // it unlocks.
  const auto led = std::ranges::find(queues_, leader, [](const auto& queue) { return queue.back().get(); });
  (led == queues_.end() ? queues_.emplace_back() : *led).push_back(std::move(voice));
}

void Mixer::stopAll() {
  const std::lock_guard lock(mutex_);
  for (const auto& queue : queues_) {
    for (const auto& voice : queue) voice->stop();
  }
}

}  // namespace rt
