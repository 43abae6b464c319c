// The menu's two volume sliders. The menu hands every touch to both; each takes those that begin on it.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class BaseSoundSlider : public rt::Clip {
 public:
  using Clip::Clip;

  void checkAlreadyInstalled();
  /// The sound at the end of a drag.
  void setTouchSe(std::string soundId) { touchSeStr = std::move(soundId); }
  /// Puts the knob at the stored volume.
  virtual void refreshVol() = 0;

  // Touches, in stage coordinates.
  void onDown(rt::Point point);
  void onMove(rt::Point point);
  void onUp();
  void onOut() { touchDownFlg = false; }

 protected:
  /// Stores a volume, which may lie outside 0 to 1.
  virtual void changeVol(double value) = 0;
  void placeKnob(double vol);

 private:
  rt::Clip& knob = clip("mc_handler");
  rt::Clip& guide = clip("mc_dummyWidth");
  std::string touchSeStr;
  bool touchDownFlg = false;
};

class SoundBgmSlider : public BaseSoundSlider {
 public:
  using BaseSoundSlider::BaseSoundSlider;
  void refreshVol() override;

 private:
  void changeVol(double value) override;
};

class SoundSeSlider : public BaseSoundSlider {
 public:
  using BaseSoundSlider::BaseSoundSlider;
  void refreshVol() override;

 private:
  void changeVol(double value) override;
};

}  // namespace tovra
