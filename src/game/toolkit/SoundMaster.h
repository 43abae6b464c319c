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

  /// For what the game seldom needs: the mute, envelopes, table volumes, unloading.
  MySoundManager sm;
};

namespace SoundDG {
/// Applies the stored switch that turns all sound off.
void regist();
}  // namespace SoundDG

}  // namespace tovra
