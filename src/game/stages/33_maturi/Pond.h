// What moves in the goldfish stall's tub: the fish, and the paper scoop. Both live in the coordinates of the
// tub's holder.
#pragma once

#include "game/puzzle/GIMMIC_BASE.h"
#include "game/toolkit/MyMove.h"

namespace tovra {

/// A goldfish. It darts a step in one of eight directions, rests, and darts again.
class GIMMIC_MATURI : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;

  /// Takes the looks that go with its number, and sets off.
  void noInit(int no);
  void swim();
  /// It is lifted out of the water.
  void onFish();
  bool onStop() const { return stopFlg; }
  /// Back into the water, and off again.
  void restart();
  /// Out of sight for good.
  void putAway();
  const rt::Clip& getHitArea() const { return hitArea; }

 private:
  void dart(bool first);

  rt::Clip& inMC = clip("mc_in");
  rt::Clip& outMC = clip("mc_out");
  rt::Clip& hitArea = clip("mc_hitArea");
  MyMove mover;
  int rest = 0;          ///< counts up through a pause; 0 while it darts
  bool stopFlg = false;  ///< caught
};

/// The scoop.
class GIMMIC_MATURI_2 : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;

  void startInit() override;
  /// Shows the paper whole (1) to torn through (4).
  void changeStrBitmap(int no);
  /// Into the water, with ripples.
  void onDown();
  void wet() { inMC.show(); }
  void lift() { gotoAndPlay("ANIM_START"); }
  bool lifting() const { return playing(); }
  /// As near to `point` as the tub's walls allow.
  void moveTo(rt::Point point);
  bool checkFish(const rt::DisplayObject& fish) const { return hitArea.hitTestObject(fish); }

 private:
  rt::Clip& inMC = clip("mc_in");
  rt::Clip& outMC = clip("mc_out");
  rt::Clip& hitArea = clip("mc_hitArea");
  rt::Clip& wave = clip("mc_wave");
};

}  // namespace tovra
