// A pin of the map. It shows one stage in the look of that stage's kind; the map runs its animations.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class SelectPin : public rt::Clip {
 public:
  /// The idle loop: to be started, playing, or waiting to begin.
  enum class AnimState { ANIM_START = 1, ANIM_NOW = 2, ANIM_DERAY = 3 };
  using enum AnimState;
  static constexpr int ANIM_DERAY_MAX = 24;

  explicit SelectPin(const rt::Layout& layout);

  /// A fragment stage has a look only for its first reveal. From then on its place's marker stands for it,
  /// and the pin is no more than the marker's tap area.
  void setPin(int stageNo);
  /// 0 before the first `setPin`.
  int getStageNo() const { return stageNo_; }
  void subPinChange() { subLook.hide(); }
  /// Counts a frame. The wait is served once in the pin's life.
  bool isDerayEnd() { return ++animDerayCnt >= ANIM_DERAY_MAX; }

  // A clear: the stamp, and then the pin flies off.
  void setClearAnim();
  bool checkClearAnim() const { return clearMark.currentLabel() == "ANIM_END"; }
  void setClearMoveAnim();
  bool checkClearMoveAnim();
  /// Brings back a body that has flown off.
  void setKaiho();

  AnimState animState = ANIM_DERAY;
  int seFlg = 0;  ///< 1 for a fragment stage that the player knows already, which drops in silently

 private:
  void showLook(rt::Clip& look, const std::string& thumbnail);

  rt::Clip& body = clip("mc_newPin");
  rt::Clip& kiraBar = body.clip("mc_kiraBar");
  rt::Clip& innerPin = body.clip("mc_pin");
  rt::Clip& base = innerPin.clip("mc_pinBase");
  rt::Clip& normalLook = base.clip("mc_pinNormal");
  rt::Clip& keyLook = base.clip("mc_pinKey");
  rt::Clip& subLook = base.clip("mc_pinSub");
  rt::Clip& samune = base.clip("mc_samune");
  rt::Clip& clearMark = base.clip("mc_clearStr");
  rt::Clip& lastMark = clip("mc_last");
  int stageNo_ = 0;
  int animDerayCnt = 0;
};

}  // namespace tovra
