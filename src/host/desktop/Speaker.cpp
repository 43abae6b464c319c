/*
 * Connects SDL's audio device to a mixer. The device exists only while the speaker is on, but the
 * mixer stays, so the sound can be turned off and on again around it.
 */
#include "host/desktop/Speaker.h"

#include <SDL.h>

#include <utility>

#include "runtime/audio/Mixer.h"

namespace tovra::host {
namespace {

/// 23 ms: short enough for a tap to sound at once.
constexpr int kBufferFrames = 1024;

// Runs on SDL's audio thread. SDL counts bytes and the mixer samples: 8192 bytes are 2048 floats.
void pull(void* mixer, Uint8* stream, int bytes) {
  static_cast<rt::Mixer*>(mixer)->mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

Speaker::Speaker() : mixer_(std::make_shared<rt::Mixer>()) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) setOn(true);
  if (device_ != 0) return;
  problem_ = SDL_GetError();
  // From here on setOn does nothing, as it needs a mixer.
  mixer_.reset();
}

Speaker::~Speaker() { setOn(false); }

void Speaker::setOn(bool on) {
  if (!mixer_ || std::exchange(on_, on) == on) return;
  if (!on) {
    if (device_ != 0) SDL_CloseAudioDevice(std::exchange(device_, 0));
    return;
  }
  const SDL_AudioSpec wanted{.freq = rt::Mixer::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = rt::Mixer::kChannels,
                             .samples = kBufferFrames,
                             .callback = pull,
                             .userdata = mixer_.get()};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  // SDL opens a device paused.
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

}  // namespace tovra::host
