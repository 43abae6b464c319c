// The last screen of a played stage. It reveals its header, the stage's title, the rectangle ad and its
// buttons a second apart, and leaves for the map by itself. It is never closed.
#pragma once

#include "game/data/Tables.h"
#include "game/pop/BasePop.h"
#include "game/pop/RestingButtons.h"
#include "game/toolkit/AnimHelperManager.h"

namespace tovra {

class ResultLogPop;

class ResultPop : public BasePop {
 public:
  explicit ResultPop(const rt::Layout& layout);

  void pushPassedLog(const std::string& logTxt);
  /// The screen is the same for both timings.
  void resultPopOpen(int stageNo, ResultTiming resultTiming);
  void play_loop() override;
  void remove() override;

 private:
  enum class AnimStat {
    ANIM_END = 0,
    ANIM_HEADER_MOVE = 1,
    ANIM_DELAY = 2,
    ANIM_AD_DISP = 3,
    ANIM_BUTTON_DISP = 4,
  };
  static constexpr int BUTTON_LOG = 1;
  static constexpr int BUTTON_STAGE_SELECT = 2;

  void openEnd() override;
  void pauseBefore(AnimStat next);
  void stepPause();
  void stepHeader();
  void setButtonsVisible(bool visible);
  void showAd();
  void act(int button);

  rt::Clip& header = clip("mc_header");
  rt::Clip& titleMC = clip("mc_title");
  rt::Clip& adWaku = clip("mc_adWaku");
  ResultLogPop& resultLog;
  const double headerY = header.y();
  AnimHelperManager headerMove;
  AnimStat animStat = AnimStat::ANIM_END;
  AnimStat afterPause = AnimStat::ANIM_END;
  int animDelayCnt = 0;
  /// The buttons come up where a player may still be tapping through the last talk.
  RestingButtons buttonRest;
};

}  // namespace tovra
