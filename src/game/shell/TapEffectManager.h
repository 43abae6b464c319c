// A little burst of light at every tap, for as long as a TapEffectManager lives. This game makes none.
#pragma once

#include <optional>
#include <vector>

#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"

namespace tovra {

class EffectMC : public rt::Clip {
 public:
  explicit EffectMC(const rt::Layout& layout);

  void startAnim(double posX, double posY);
  void stopAnim();
  void playLoop();
  bool isDisp() const { return visible(); }
};

class TapEffectManager {
 public:
  static constexpr int TAP_EFFECT_MAX = 30;

  explicit TapEffectManager(bool enable = true);
  ~TapEffectManager();

  void effectEnable();
  void effectDisable();
  void effectAllStop();
  bool isEffectEnabled() const { return ticker_.running(); }

 private:
  void playLoop();

  std::vector<std::shared_ptr<EffectMC>> effects_;
  std::optional<rt::Point> tapPos_;  ///< of the last tap in this frame
  rt::Connection clicks_;
  rt::Ticker ticker_{[this] { playLoop(); }};
};

}  // namespace tovra
