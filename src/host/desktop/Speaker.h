// The audio device, which pulls its samples from a mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class Mixer;
}

namespace tovra::host {

class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  /// Null if there is no device, and `problem` then says why.
  const std::shared_ptr<rt::Mixer>& mixer() const { return mixer_; }
  const std::string& problem() const { return problem_; }

  /// Off, it lets go of the device, which would otherwise ask for silence forty times a second.
  void setOn(bool on);

 private:
  std::shared_ptr<rt::Mixer> mixer_;
  std::string problem_;
  std::uint32_t device_ = 0;
  bool on_ = false;
};

}  // namespace tovra::host
