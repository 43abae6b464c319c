// One registered sound. It makes its own loops by starting a new pass at the end of the last, pauses and
// resumes, and fades in steps of 100 ms of playback.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/Signal.h"

namespace rt {
class SoundChannel;
}

namespace tovra {

class MySound {
 public:
  enum class Fade { FADE_NONE = 0, FADE_OUT = 1, FADE_IN = 2 };

  /// `soundClass` names the library sound, and `startTime` is where each pass starts, in milliseconds.
  MySound(std::string soundClass, double startTime, int loops, double volume);

  /// Starts again if it is playing. With `msec` above 0 it fades in.
  void _play(int msec = 0);
  void _stop();
  /// `callback` runs at the next stop, be it the fade's end or an earlier one.
  void _stop_fade(int msec, std::function<void()> callback);
  /// Pause a playing sound, and resume a paused one.
  void _chudan();
  void _rePlay();
  /// One frame of a fade or an envelope.
  void sound_loop();

  bool isPlay() const { return soundChannel_ != nullptr; }
  bool isChudan() const { return chudanFlg_; }
  bool isFade() const { return fadeFlg_ != Fade::FADE_NONE; }
  /// It has an envelope that is not flat.
  bool isLoop() const;
  /// The wall-clock time at which its last pass started.
  std::int64_t lastPlayTime() const { return lastPlayTime_; }

  /// The player's volume, the table's, and their product cut to three decimals.
  void changeMasterVol(double vol);
  void changeDefaultVol(double vol);
  double defVol() const { return defVol_; }
  double currentVol() const { return currentVol_; }
  /// A muted sound goes on working out its gain; one that is switched off stands still at 0.
  void mute(bool muted);
  void volumeDisable();
  void volumeEnable();

  /// The envelope runs in straight lines between its points, and replaces the table volume.
  void _start_vol(double vol) { setEnvelopePoint(0, vol); }
  void _end_vol(double vol) { setEnvelopePoint(soundLen(), vol); }
  void _insert_vol(double millisecond, double vol);
  void _reset_vol() { envelope_.clear(); }
  /// An envelope that rises from silence to the current volume, and falls back at the end.
  void setLoopFade(int msec);
  /// Stops it and forgets its envelope.
  void soundDelete();

 private:
  void startPass(double from, int fadeInMsec);
  void onComplete();
  void beginFade(Fade fade, int msec, double level);
  void stepFade();
  double fadeGain() const;
  void applyGain(double gain);
  int soundLen() const;
  void setEnvelopePoint(int step, double vol);
  double getCurrentVolumeArr() const;

  std::string soundClass_;
  double startTime_;
  int loops_;
  int loop_cnt_ = 0;
  std::shared_ptr<rt::SoundChannel> soundChannel_;
  rt::Connection completion_;
  std::int64_t lastPlayTime_ = 0;
  int currentPos_ = 0;  ///< the step of playback that was last acted on

  double defVol_;
  double currentVol_;
  double masterVol_ = 1;
  double gain_ = 0;  ///< what the channel has unless it is muted
  bool isMuted_ = false;
  bool volumeOffFlg_ = false;

  bool chudanFlg_ = false;
  int chudan_position_ = 0;

  Fade fadeFlg_ = Fade::FADE_NONE;
  double fadeVol_ = 0;  ///< the fade's full level
  int fadeLen_ = 1, fadeCnt_ = 0;
  std::function<void()> fadeCompletionCallback_;
  std::map<int, double> envelope_;  ///< gains by step
};

}  // namespace tovra
