// The sound engine: music and effects by id, the player's volumes, the off switches, the mute, and the pause
// of everything while the app is suspended.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Scheduler.h"

namespace tovra {

class Main;
class MySound;

/// An id that is not registered does nothing. While the app is suspended the calls that play, stop, resume,
/// switch or release are ignored and forgotten.
class MySoundManager {
 public:
  // Table volumes.
  static constexpr double VOLME_0 = 0, VOLME_10 = 0.1, VOLME_20 = 0.2, VOLME_30 = 0.3, VOLME_40 = 0.4,
                          VOLME_50 = 0.5, VOLME_60 = 0.6, VOLME_70 = 0.7, VOLME_80 = 0.8, VOLME_90 = 0.9,
                          VOLME_100 = 1, VOLME_110 = 1.1, VOLME_120 = 1.2, VOLME_130 = 1.3, VOLME_140 = 1.4,
                          VOLME_150 = 1.5, VOLME_160 = 1.6, VOLME_170 = 1.7, VOLME_180 = 1.8, VOLME_190 = 1.9,
                          VOLME_200 = 2, VOLME_210 = 2.1, VOLME_220 = 2.2, VOLME_230 = 2.3, VOLME_240 = 2.4,
                          VOLME_250 = 2.5;

  explicit MySoundManager(Main& main);
  ~MySoundManager();

  /// `soundClass` names the library sound. The first registration of an id stays.
  void addSE(std::string_view seName, std::string_view soundClass, double startTime, int loops,
             double volume);
  void addBGM(std::string_view bgmName, std::string_view soundClass, double startTime, int loops,
              double volume);

  /// Cuts the current music and starts this one, unless it is the current one.
  void playBGM(std::string_view id) { playFadeBGM(id, 0); }
  void playFadeBGM(std::string_view id, int msec);
  void stopBGM();
  /// The music stays current until its fade has ended.
  void stopFadeBGM(int msec);
  const std::string& currentBGM() const { return currentBGM_; }

  void playSE(std::string_view id);
  void stopSE(std::string_view id);
  void stopSEAll();
  /// Stops and unloads every sound that is not playing.
  void no_play_del_all();
  /// Starting one more effect than this stops the one that was started longest ago.
  int cacheSEMax = 5;

  void chudanBGM();
  void chudanSEAll();
  void rePlayBGM();
  void rePlaySEAll();

  void volOffBGM() { switchSounds(music_, false); }
  void volOnBGM() { switchSounds(music_, true); }
  void volOffSE() { switchSounds(effects_, false); }
  void volOnSE() { switchSounds(effects_, true); }

  /// `fromSystem` is for an ad; unmuting of either kind brings every sound back.
  void mute(bool fromSystem = false) { setMuted(fromSystem, true); }
  void unMute(bool fromSystem = false) { setMuted(fromSystem, false); }
  bool isMuted() const { return isMuted_ || isMutedFromSystem_; }
  bool isMutedFromSystem() const { return isMutedFromSystem_; }

  /// The player's volumes: cut to hundredths, held to 0..1, and saved a second after the last change.
  double bgmVol() const { return bgmVol_; }
  double seVol() const { return seVol_; }
  void setBgmVol(double volume);
  void setSeVol(double volume);
  /// Both as one. Reading it first evens them out.
  double masterVol();
  void setMasterVol(double volume);
  /// Hand the player's volumes to the sounds.
  void changeBgmVol();
  void changeSeVol();
  void changeMasterVol();

  /// A sound's table volume, and that times the player's.
  void changeDefaultBgmVol(std::string_view id, double volume);
  void changeDefaultSeVol(std::string_view id, double volume);
  double getBgmDefaultVolPer(std::string_view id) const;
  double getSeDefaultVolPer(std::string_view id) const;
  double getBgmCurrentVolPer(std::string_view id) const;
  double getSeCurrentVolPer(std::string_view id) const;

  /// Has every pass of a music rise from silence and fall back to it.
  void setLoopFedeBGM(std::string_view id, int msec = 1000);
  /// The points of a sound's volume envelope.
  void startVolBGM(std::string_view id, double volume);
  void endVolBGM(std::string_view id, double volume);
  void insertVolBGM(std::string_view id, double millisecond, double volume);
  void startVolSE(std::string_view id, double volume);
  void endVolSE(std::string_view id, double volume);
  void insertVolSE(std::string_view id, double millisecond, double volume);
  void resetBGM(std::string_view id);
  void resetSE(std::string_view id);

  /// Stop and unload.
  void clearBGM(std::string_view id);
  void clearSE(std::string_view id);
  void clearBGMAll();
  void clearSEAll();

 private:
  using Registry = std::map<std::string, std::unique_ptr<MySound>, std::less<>>;

  static void add(Registry& registry, std::string_view id, std::string_view soundClass, double startTime,
                  int loops, double volume);
  static MySound* find(const Registry& registry, std::string_view id);
  static void pause(Registry& registry);
  bool suspended() const;
  void sound_loop();
  void cache(MySound& effect);
  void release(MySound& effect);
  void switchSounds(Registry& registry, bool on);
  void setMuted(bool fromSystem, bool muted);
  double storeVolume(const char* key, double volume);

  Main& main_;
  Registry music_;
  Registry effects_;
  std::vector<MySound*> cacheSEArray_;
  std::string currentBGM_;
  double bgmVol_ = 1;
  double seVol_ = 1;
  bool isMuted_ = false;
  bool isMutedFromSystem_ = false;
  int soDelayMax_;
  int framesUntilSave_ = 0;  ///< 0 while no change of volume waits to be saved
  rt::Ticker ticker_{[this] { sound_loop(); }};
};

}  // namespace tovra
