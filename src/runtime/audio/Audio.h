// The shipped sounds, by name, and the channels that play them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Signal.h"

namespace rt {

class Clock;
class Mixer;
class Voice;

/// One pass of one sound. It keeps time whether or not anything is heard, and stops when it is destroyed.
class SoundChannel {
 public:
  static constexpr double kMaxGain = 2.5;

  ~SoundChannel();

  const std::string& name() const { return name_; }
  bool playing() const { return !stoppedAt_; }
  /// Milliseconds from the sound's beginning. It stays where the channel stopped.
  double position() const;

  /// Reads back as it was set, and is heard within 0 to kMaxGain.
  double gain() const { return gain_; }
  void setGain(double gain);

  /// A stopped channel never completes.
  void stop();

  /// The pass has ended. A listener may destroy the channel; one that plays the same sound again from its
  /// beginning gets a loop with no gap.
  Signal<> completed;

 private:
  friend class Audio;
  SoundChannel() = default;
  bool due() const;

  std::string name_;
  std::shared_ptr<const Clock> clock_;
  std::shared_ptr<Voice> voice_;
  std::weak_ptr<Voice> previousPass_;  ///< of a loop, while its end is still heard
  std::int64_t startedAt_ = 0;
  double from_ = 0, length_ = 0, gain_ = 1;
  std::optional<double> stoppedAt_;
};

class Audio {
 public:
  /// The sound NAME is the file NAME.ogg in `folder`. With no mixer nothing is decoded.
  Audio(std::string folder, std::shared_ptr<const Clock> clock, std::shared_ptr<Mixer> mixer);
  ~Audio();

  bool has(const std::string& name);
  /// In milliseconds. A sound that is missing or unreadable is reported, and stands as a second of silence.
  double length(const std::string& name);

  [[nodiscard]] std::shared_ptr<SoundChannel> play(const std::string& name, double fromMilliseconds = 0,
                                                   double gain = 1);
  void stopAll();
  std::vector<std::shared_ptr<SoundChannel>> playingChannels() const;

  /// An ambient app mixes with the sound of others, as every program on a desktop does anyway.
  bool ambient() const { return ambient_; }
  void setAmbient(bool ambient) { ambient_ = ambient; }

  /// Gives the name of every sound that is played.
  Signal<const std::string&> started;

  /// Completes the channels that have reached their end; the app calls it.
  void poll();

 private:
  std::string pathOf(const std::string& name) const { return folder_ + "/" + name + ".ogg"; }
  const std::optional<double>& measure(const std::string& name);
  void giveVoice(SoundChannel& channel);

  std::string folder_;
  std::shared_ptr<const Clock> clock_;
  std::shared_ptr<Mixer> mixer_;
  std::map<std::string, std::optional<double>> lengths_;
  std::vector<std::weak_ptr<SoundChannel>> channels_;
  std::shared_ptr<SoundChannel> completing_;
  bool ambient_ = false;
};

}  // namespace rt
