// What the title, the map and the game scene do alike: they run `play_loop` on the tick while they are in
// front, and leave no tap handler, ad or unsaved progress behind them.
#pragma once

#include "game/shell/IFScene.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"

namespace tovra {

class Pro;
class SaveDataManager;

class BaseScene : public rt::Clip, public IFScene {
 public:
  explicit BaseScene(const rt::Layout& layout);

  void _start() override;
  void _remove() override;
  void _delete() override;
  void _taiki() override;
  void _fukki() override { ticker_.start(); }
  void _chudan() override;
  void _active() override { ticker_.start(); }

 protected:
  /// The maker's full-screen ad comes once a run, over whichever of the title and the map starts first.
  static void offerMakersAd();

  Pro& pro_;
  SaveDataManager& progress_;

 private:
  rt::Ticker ticker_{[this] { play_loop(); }};
};

}  // namespace tovra
