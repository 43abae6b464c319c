// The route choice: three ways at the end of stage 47, two at the end of stage 49. It starts when it is
// built, runs once, and writes its answer to `Pro`. Its `stat` stays 0.
#pragma once

#include "game/pop/BasePop.h"
#include "game/pop/RestingButtons.h"

namespace tovra {

class SwitchButton;

class SwitchPop : public BasePop {
 public:
  // A button's code is its place in the list, and the answer that it gives.
  static constexpr int BUTTON_TRUE = 1;
  static constexpr int BUTTON_NEKO = 2;
  static constexpr int BUTTON_BAD = 3;
  static constexpr int BUTTON_NORMAL = 2;

  explicit SwitchPop(const rt::Layout& layout);

  void play_loop() override;
  void closeCommon() override { closeAtOnce(); }
  /// The curtain has lifted again and the pop-up has hidden itself.
  bool isEnd() const { return isEndFlg; }

 private:
  enum class Bunki { STAT_NEKO06 = 1, STAT_LAST = 2 };
  enum class SceneState {
    STAT_TEXT = 1,   ///< the buttons appear in turn
    STAT_DERAY = 2,  ///< waiting: for the curtain, the padlock, the player
    STAT_START = 6,
    STAT_END = 7,  ///< the buttons not chosen leave
    STAT_NON = 8,  ///< the curtain lifts
  };

  void addChoice(const std::string& faceTag, bool selectable = true);
  bool trueRouteOpen() const;
  rt::Clip& button(int code) const { return *buttonMC[code - 1]; }
  SwitchButton& face(int code) const;
  void setButtonsEnabled(bool enabled);
  void stepCurtain();
  void stepAppearing();
  void stepUnlock();
  void stepChoice();
  void stepLeaving();

  const Bunki bunkiState;
  rt::Clip& curtain = clip("mc_switchPop").clip("mc_black");
  rt::Clip& choices;
  rt::TextField& bodyText = choices.field("txt_body");
  std::vector<rt::Clip*> buttonMC;
  SceneState sceneState = SceneState::STAT_START;
  int buttonSelectNo = 0;
  bool isEndFlg = false;
  /// The choices take taps only after a short rest, so that a tap meant for the last line picks no route.
  RestingButtons rest_;
};

}  // namespace tovra
