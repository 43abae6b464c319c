// The ending roll of the normal and true endings: credits, logo, a closing picture, and a tap to go on.
// No interstitial may interrupt it.
#pragma once

#include "game/pop/BasePop.h"

namespace tovra {

class EndingPop : public BasePop {
 public:
  explicit EndingPop(const rt::Layout& layout);

  void popOpen() override;
  void play_loop() override;
  /// Fades the roll away. Its `stat` stays 1.
  void closeCommon() override;

  int notifyParentEnd = 0;  ///< the player has tapped the closing picture

 private:
  enum class AnimStat {
    STAT_NONE = 0,
    STAT_HAIKEI_FADE = 1,
    STAT_PHOTO_ANIM = 2,  ///< a breath before the credits
    STAT_ENDROLL_MOVE = 3,
    STAT_ENDROLL_HIDE = 4,
    STAT_CLOSE_DISP = 5,
    STAT_TAP_DISP = 6,
    STAT_TAP_DELAY = 7,
    STAT_CLOSING = 9,
    STAT_DELAY = 100,  ///< the second's pause after `popAnimOldStat`
  };
  static constexpr int BUTTON_DISPLAY = 1;

  void changeAnimStat(AnimStat animStat);
  void endPause();
  void stepScroll();
  void stepFadeOut();
  void stepClosing();

  rt::Clip& endRoll = clip("mc_endRoll");
  rt::Clip& logo = clip("mc_logo");
  rt::Clip& closingPicture = clip("mc_close");
  rt::Clip& tapPrompt = clip("mc_displayTap");
  const double endRollPosY = endRoll.y();
  const double logoPosY = logo.y();
  const int logoDistance = static_cast<int>(logoPosY - endRollPosY);
  AnimStat popAnimStat = AnimStat::STAT_NONE;
  AnimStat popAnimOldStat = AnimStat::STAT_NONE;
  int popAnimDelayCnt = 0;
};

}  // namespace tovra
