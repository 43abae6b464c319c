/*
 * Plays named sounds as channels that keep time by the app's clock, each with a voice if there is
 * a mixer and the file opens. play sets a channel up, and poll later finds those that are due and
 * emits their completion. While it does, completing_ holds the finished channel, so that a play
 * call from the listener can join the new voice to the old one. The channels are listed by weak
 * reference; the callers own them.
 */
#include "runtime/audio/Audio.h"

#include <algorithm>

#include "runtime/App.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/Voice.h"
#include "runtime/core/Clock.h"

namespace rt {
namespace {

constexpr double kMissingLengthMs = 1000;

/// A channel that is heard completes this long before the mixer runs out of it, and its last moments play on.
/// That leaves the game time to start the next pass of a loop, which then queues behind them.
constexpr double kLeadMs = 120;
/// If the audio device has stalled, the app's clock completes the channel this much late.
constexpr double kStallMs = 500;

}  // namespace

SoundChannel::~SoundChannel() { stop(); }

double SoundChannel::position() const {
  if (stoppedAt_) return *stoppedAt_;
  // The lower bound matters for a queued loop pass, whose start lies in the future: it stays at
  // from_ until then.
  return std::clamp(from_ + static_cast<double>(clock_->steadyTime() - startedAt_), from_, length_);
}

void SoundChannel::setGain(double gain) {
  gain_ = gain;
  // The voice gets a limited value while gain_ keeps what was asked for. NaN fails the comparison
  // and becomes silence.
  if (voice_) voice_->setGain(static_cast<float>(gain > 0 ? std::min(gain, kMaxGain) : 0));
}

void SoundChannel::stop() {
  if (!playing()) return;
  stoppedAt_ = position();
  if (voice_) voice_->stop();
  // The previous pass may still be sounding its last moments, and would be heard after the stop.
  if (const auto tail = previousPass_.lock()) tail->stop();
}

bool SoundChannel::due() const {
  const double overrun = from_ + static_cast<double>(clock_->steadyTime() - startedAt_) - length_;
  if (!voice_) return overrun >= 0;
  // A quarter of the length caps the lead for short sounds: one of 200 ms completes 50 ms early,
  // not 120.
  return voice_->left() <= std::min(kLeadMs, length_ / 4) || overrun >= kStallMs;
}

Audio::Audio(std::string folder, std::shared_ptr<const Clock> clock, std::shared_ptr<Mixer> mixer)
    : folder_(std::move(folder)), clock_(std::move(clock)), mixer_(std::move(mixer)) {}

Audio::~Audio() { stopAll(); }

const std::optional<double>& Audio::measure(const std::string& name) {
  // A failed open leaves an empty entry, so a missing file is looked for once.
  const auto [entry, isNew] = lengths_.try_emplace(name);
  if (isNew) {
    if (const auto file = OggFile::open(pathOf(name))) entry->second = file->length();
  }
  return entry->second;
}

bool Audio::has(const std::string& name) { return measure(name).has_value(); }

double Audio::length(const std::string& name) {
  if (!has(name)) app().reportMissing("sound", name);
  return measure(name).value_or(kMissingLengthMs);
}

std::shared_ptr<SoundChannel> Audio::play(const std::string& name, double fromMilliseconds, double gain) {
  // The destructor stops the sound, so a caller that lets go of the returned pointer silences it.
  const std::shared_ptr<SoundChannel> channel(new SoundChannel);
  channel->name_ = name;
  channel->clock_ = clock_;
  channel->length_ = length(name);
  channel->from_ = fromMilliseconds > 0 ? std::min(fromMilliseconds, channel->length_) : 0;
  channel->startedAt_ = clock_->steadyTime();
  channel->gain_ = gain;
  if (mixer_) giveVoice(*channel);
  channels_.push_back(channel);
  started.emit(name);
  return channel;
}

void Audio::giveVoice(SoundChannel& channel) {
  auto file = OggFile::open(pathOf(channel.name_));
  if (!file) return;
  channel.voice_ = std::make_shared<Voice>(std::move(file), channel.from_);
  channel.setGain(channel.gain_);

  // The same name, started from 0 during its own completion, counts as the next pass of a loop.
  const bool loops = completing_ && completing_->name_ == channel.name_ && channel.from_ == 0;
  const std::shared_ptr<Voice> tail = loops ? completing_->voice_ : nullptr;
  // With 80 ms left of the old pass, the new one is timed to start 80 ms from now, when it will be
  // heard.
  if (tail) channel.startedAt_ += static_cast<std::int64_t>(std::min(tail->left(), kLeadMs));
  channel.previousPass_ = tail;
  mixer_->add(channel.voice_, tail.get());
}

std::vector<std::shared_ptr<SoundChannel>> Audio::playingChannels() const {
  std::vector<std::shared_ptr<SoundChannel>> playing;
  for (const auto& entry : channels_) {
    if (auto channel = entry.lock(); channel && channel->playing()) playing.push_back(std::move(channel));
  }
  return playing;
}

void Audio::stopAll() {
  for (const auto& channel : playingChannels()) channel->stop();
  if (mixer_) mixer_->stopAll();
}

void Audio::poll() {
  std::erase_if(channels_, [](const auto& entry) { return entry.expired(); });
  // Listeners may call play, which adds to channels_, so the loop walks a copy.
  for (const auto snapshot = channels_; const auto& entry : snapshot) {
    const auto channel = entry.lock();
    if (!channel || !channel->playing() || !channel->due()) continue;
    // Marked as ended before the listeners hear of it, with the voice left to play out.
    channel->stoppedAt_ = channel->length_;
    completing_ = channel;
    channel->completed.emit();
    completing_.reset();
  }
}

}  // namespace rt
