// The after-story overlay: the stage's fragment in the dark, the picture that it gives way to when the
// conversation asks, and the prompt to tap when all is told.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class AfterMC : public rt::Clip {
 public:
  using Clip::Clip;

  /// Prepares it for the stage, hidden.
  void start(int stageNo);
  /// The after-story begins: the dark comes up round the fragment.
  void afterBackGroundDisp();
  /// Whether the dark has come up.
  bool aftrerFadeCheck() const { return blackBG_.currentLabel() == "FADE_END"; }

  /// Start the fade to the picture and the fade back; both are ignored while either runs.
  void afterBackGroundFadeDisp();
  void afterBackGroundFadeHide();
  /// A step of that fade; true while it runs.
  bool afterAnimLoopDisp();
  bool afterAnimLoopHide();

  void startTapEnd();
  void tapEndFadeIn();
  void tapEndFadeOut();

 private:
  enum class Fade { ToFragment = -1, None = 0, ToPicture = 1 };

  void setPictureAlpha(double alpha);
  void setFragmentAlpha(double alpha);

  rt::Clip& blackBG_ = clip("mc_afterBlackBG");
  rt::Clip& kakera_ = clip("mc_kakera");
  rt::Clip& waku_ = clip("mc_waku");
  rt::Clip& title_ = clip("mc_title");
  rt::Clip& tapEnd_ = clip("mc_tapEnd");
  Fade afterFlag_ = Fade::None;
  int tapEndCnt_ = 0;
};

}  // namespace tovra
