/*
 * Plays a sound as a series of passes, each on a new channel, with `onComplete` starting the next
 * one or letting the channel go. Fades, the envelope and the plain volume all end up in `gain_`,
 * and muting only changes what the channel is given. `sound_loop` has to be called regularly,
 * because it moves fades and envelopes on by the channel's position; a fade goes before an
 * envelope there. A pause is a stop that remembers where it was.
 */
#include "game/toolkit/MySound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/App.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Numbers.h"

namespace tovra {

namespace {
constexpr int kStepMs = 100;
constexpr double VOL_SIGNIFICANT_DIGIT = 1000;
}  // namespace

MySound::MySound(std::string soundClass, double startTime, int loops, double volume)
    : soundClass_(std::move(soundClass)),
      startTime_(startTime),
      loops_(std::max(loops, 1)),
      defVol_(volume),
      currentVol_(volume) {}

void MySound::_play(int msec) {
  if (!volumeOffFlg_) currentPos_ = 0;
  startPass(startTime_, msec);
}

void MySound::startPass(double from, int fadeInMsec) {
  if (soundChannel_ && soundChannel_->playing()) soundChannel_->stop();
  if (volumeOffFlg_) {
    gain_ = 0;
  } else if (!envelope_.empty()) {
    gain_ = getCurrentVolumeArr() * masterVol_;
  } else {
    if (fadeInMsec > 0) beginFade(Fade::FADE_IN, fadeInMsec, currentVol_);
    // A fade that is still running carries over into the new pass at its present level.
    gain_ = isFade() ? fadeGain() : currentVol_;
  }
  soundChannel_ = rt::app().audio().play(soundClass_, from, isMuted_ ? 0 : gain_);
  completion_ = soundChannel_->completed.connect([this] { onComplete(); });
  lastPlayTime_ = rt::app().wallTime();
}

void MySound::onComplete() {
  if (++loop_cnt_ < loops_) return _play();
  completion_.reset();
  soundChannel_.reset();
}

void MySound::_stop() {
  chudanFlg_ = false;
  loop_cnt_ = 0;
  fadeFlg_ = Fade::FADE_NONE;
  // `isPlay` is already false when the callback runs.
  if (const auto channel = std::exchange(soundChannel_, nullptr)) {
    chudan_position_ = rt::toInt(channel->position());
    channel->stop();
    completion_.reset();
  }
  // Last, so that a callback that plays the sound again is not undone, and emptied first, so that
  // it runs once.
  if (const auto callback = std::exchange(fadeCompletionCallback_, {})) callback();
}

void MySound::_stop_fade(int msec, std::function<void()> callback) {
  if (!soundChannel_) return _stop();
  fadeCompletionCallback_ = std::move(callback);
  // Starting from the channel's own gain avoids a jump when a fade-in is cut short.
  beginFade(Fade::FADE_OUT, msec, soundChannel_->gain());
}

void MySound::_chudan() {
  if (!isPlay()) return;
  // `_stop` clears the fade flag and the pause flag, so both are set after it. The fade's count,
  // length and level survive, and it goes on after `_rePlay`.
  const Fade fade = fadeFlg_;
  _stop();
  chudanFlg_ = true;
  fadeFlg_ = fade;
}

void MySound::_rePlay() {
  if (std::exchange(chudanFlg_, false)) startPass(chudan_position_, 0);
}

void MySound::sound_loop() {
  if (!soundChannel_ || volumeOffFlg_) return;
  const int step = rt::toInt(std::ceil(soundChannel_->position() / kStepMs));
  // Several frames can fall within one step, and only the first acts: positions 210 and 250 both
  // give step 3.
  if (step == std::exchange(currentPos_, step)) return;
  if (isFade()) {
    stepFade();
  } else if (!envelope_.empty()) {
    applyGain(getCurrentVolumeArr() * masterVol_);
  }
}

void MySound::beginFade(Fade fade, int msec, double level) {
  fadeFlg_ = fade;
  fadeCnt_ = 0;
  fadeVol_ = level;
  // At least one step, since `fadeGain` divides by it; 1050 ms makes 10.
  fadeLen_ = std::max(msec / kStepMs, 1);
}

void MySound::stepFade() {
  const bool over = ++fadeCnt_ >= fadeLen_;
  // The last step of a fade-out stops the sound, which also runs the callback.
  if (over && fadeFlg_ == Fade::FADE_OUT) return _stop();
  applyGain(over ? fadeVol_ : fadeGain());
  if (over) fadeFlg_ = Fade::FADE_NONE;
}

double MySound::fadeGain() const {
  // At a level of 0.8 over 4 steps, the first step covers 0.2: a fade-in is then at 0.2 and a
  // fade-out at 0.6.
  const double covered = std::min(fadeVol_ / fadeLen_ * fadeCnt_, fadeVol_);
  return fadeFlg_ == Fade::FADE_IN ? covered : fadeVol_ - covered;
}

void MySound::applyGain(double gain) {
  gain_ = gain;
  if (soundChannel_) soundChannel_->setGain(isMuted_ ? 0 : gain_);
}

void MySound::changeMasterVol(double vol) {
  masterVol_ = vol;
  currentVol_ = rt::toInt(defVol_ * masterVol_ * VOL_SIGNIFICANT_DIGIT) / VOL_SIGNIFICANT_DIGIT;
  if (isFade()) fadeVol_ = currentVol_;
  if (isMuted_ || volumeOffFlg_) return;
  // An envelope is left out here, as `sound_loop` multiplies by `masterVol_` at its next step.
  if (isFade()) {
    applyGain(fadeGain());
  } else if (envelope_.empty()) {
    applyGain(currentVol_);
  }
}

void MySound::changeDefaultVol(double vol) {
  defVol_ = vol;
  changeMasterVol(masterVol_);
}

void MySound::mute(bool muted) {
  isMuted_ = muted;
  applyGain(gain_);
}

void MySound::volumeDisable() {
  volumeOffFlg_ = true;
  applyGain(0);
}

void MySound::volumeEnable() {
  volumeOffFlg_ = false;
  applyGain(envelope_.empty() ? currentVol_ : getCurrentVolumeArr());
}

int MySound::soundLen() const {
  return rt::toInt((rt::app().audio().length(soundClass_) - startTime_) / kStepMs);
}

void MySound::setEnvelopePoint(int step, double vol) { envelope_[step] = std::max(vol, 0.0); }

void MySound::_insert_vol(double millisecond, double vol) {
  // Step 0 is kept for `_start_vol`, and a point past the end lands on the last step.
  setEnvelopePoint(std::min(std::max(rt::toInt(millisecond / kStepMs), 1), soundLen()), vol);
}

void MySound::setLoopFade(int msec) {
  // For 5000 ms from the start, a fade of 1000 and a volume of 0.8, the points are 0 at step 0,
  // 0.8 at 10 and 40, and 0 at 50.
  _start_vol(0);
  _insert_vol(msec, currentVol_);
  _insert_vol(soundLen() * kStepMs - msec, currentVol_);
  _end_vol(0);
}

bool MySound::isLoop() const {
  return envelope_.size() > 2 ||
         (!envelope_.empty() && envelope_.begin()->second != envelope_.rbegin()->second);
}

// Needs at least one point. Before the first and after the last, the nearest one holds; between
// 0.2 at step 10 and 0.6 at step 20, step 15 gives 0.4.
double MySound::getCurrentVolumeArr() const {
  const auto next = envelope_.lower_bound(currentPos_);
  if (next == envelope_.end()) return envelope_.rbegin()->second;
  if (next == envelope_.begin()) return next->second;
  const auto last = std::prev(next);
  const double share = static_cast<double>(currentPos_ - last->first) / (next->first - last->first);
  return std::lerp(last->second, next->second, share);
}

void MySound::soundDelete() {
  _stop();
  envelope_.clear();
}

}  // namespace tovra
