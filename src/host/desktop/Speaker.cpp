#include "host/desktop/Speaker.h"

#include <SDL.h>

#include "runtime/audio/Mixer.h"

namespace tovra::host {
namespace {

/// 23 ms: short enough for a tap to sound at once.
constexpr int kBufferFrames = 1024;

void pull(void* mixer, Uint8* stream, int bytes) {
  static_cast<rt::Mixer*>(mixer)->mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

Speaker::Speaker() : mixer_(std::make_shared<rt::Mixer>()) {
  const SDL_AudioSpec wanted{.freq = rt::Mixer::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = rt::Mixer::kChannels,
                             .samples = kBufferFrames,
                             .callback = pull,
                             .userdata = mixer_.get()};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    problem_ = SDL_GetError();
    mixer_.reset();
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

}  // namespace tovra::host
