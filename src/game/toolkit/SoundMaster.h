// The game's sound table, and the facade through which everything plays it.
#pragma once

#include <string_view>
#include <vector>

#include "game/toolkit/MySoundManager.h"

namespace tovra {

/// The operations are those of MySoundManager.
class SoundMaster {
 public:
  struct Row {
    std::string_view id;
    double volume = MySoundManager::VOLME_100;
    int passes = 1;
    std::string_view otherAsset;
    /// The name of the library sound.
    std::string_view asset() const { return otherAsset.empty() ? id : otherAsset; }
  };
  static const std::vector<Row>& effectTable();
  static const std::vector<Row>& musicTable();

  explicit SoundMaster(Main& main);

  /// Applies the stored volumes.
  void initMasterVolume() { sm.changeMasterVol(); }

  void playBGM(std::string_view name) { sm.playBGM(name); }
  void playFadeBGM(std::string_view name, int msec = 1000) { sm.playFadeBGM(name, msec); }
  void stopBGM() { sm.stopBGM(); }
  void stopFadeBGM(int msec = 1000) { sm.stopFadeBGM(msec); }
  void chudanBGM() { sm.chudanBGM(); }
  void rePlayBGM() { sm.rePlayBGM(); }
  void volOffBGM() { sm.volOffBGM(); }
  void volOnBGM() { sm.volOnBGM(); }

  void playSE(std::string_view name) { sm.playSE(name); }
  void stopSE(std::string_view name) { sm.stopSE(name); }
  void stopSEAll() { sm.stopSEAll(); }
  void chudanSEAll() { sm.chudanSEAll(); }
  void rePlaySEAll() { sm.rePlaySEAll(); }
  void volOffSE() { sm.volOffSE(); }
  void volOnSE() { sm.volOnSE(); }

  double bgmVol() const { return sm.bgmVol(); }
  double seVol() const { return sm.seVol(); }
  void setBgmVol(double volume) { sm.setBgmVol(volume); }
  void setSeVol(double volume) { sm.setSeVol(volume); }
  double masterVol() { return sm.masterVol(); }
  void setMasterVol(double volume) { sm.setMasterVol(volume); }

  void changeDefaultBgmVol(std::string_view name, double volume) { sm.changeDefaultBgmVol(name, volume); }
  double getBgmDefaultVolPer(std::string_view name) const { return sm.getBgmDefaultVolPer(name); }
  double getBgmCurrentVolPer(std::string_view name) const { return sm.getBgmCurrentVolPer(name); }
  void clearBGM(std::string_view name) { sm.clearBGM(name); }
  void clearBGMAll() { sm.clearBGMAll(); }
  void resetBGM(std::string_view name) { sm.resetBGM(name); }

  void changeDefaultSeVol(std::string_view name, double volume) { sm.changeDefaultSeVol(name, volume); }
  double getSeDefaultVolPer(std::string_view name) const { return sm.getSeDefaultVolPer(name); }
  double getSeCurrentVolPer(std::string_view name) const { return sm.getSeCurrentVolPer(name); }
  void clearSE(std::string_view name) { sm.clearSE(name); }
  void clearSEAll() { sm.clearSEAll(); }
  void resetSE(std::string_view name) { sm.resetSE(name); }

  /// For trying music out: plays the next of "BGM_MAIN_1" to "BGM_MAIN_10", if it has been registered.
  void nextTestBGM();

  /// For the mute and the envelopes.
  MySoundManager sm;

 private:
  int testBGMNo_ = 1;
};

/// The running game's sound, without the way through `game()`.
namespace SoundDG {

/// Applies the stored switch that turns all sound off.
void regist();

void addBGM(std::string_view name, std::string_view soundClass, double startTime, int loops,
            double volume = 0.3);
void addSE(std::string_view name, std::string_view soundClass, double startTime, int loops,
           double volume = 0.8);
void setLoopFade(std::string_view name, int msec = 1000);
void playBGM(std::string_view name);
void playFadeBGM(std::string_view name);
void stopBGM();
void stopFadeBGM();
void playSE(std::string_view name);
void stopSE(std::string_view name);

}  // namespace SoundDG

}  // namespace tovra
