/*
 * Plays the route choice as a state machine. The curtain comes down, the buttons enter in turn,
 * and STAT_DERAY, which first waited for the curtain, then waits for the padlock, the rest and the
 * player's tap. After that the other buttons leave, then the chosen one along with the curtain.
 * `buttonMC` is filled in code order, so code n is entry n - 1, and the same code means different
 * routes in the two variants.
 */
#include "game/pop/SwitchPop.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/data/SaveDataManager.h"
#include "game/pop/SwitchButton.h"
#include "game/shell/Main.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

constexpr int kButtonShowFrame = 2;
/// The frames of the unlock animation in which the opened padlock fades.
constexpr int kKeyFadeFirst = 60;
constexpr int kKeyFadeLast = 70;

}  // namespace

RT_CLIP_CLASS(SwitchPop);

// Members are built in the order of their declaration: `choices` needs `bunkiState`, and
// `bodyText` needs `choices`, so that order must stay.
SwitchPop::SwitchPop(const rt::Layout& layout)
    : BasePop(layout),
      bunkiState(main.saveDataManager->lastStageNo() == Pro::STAGE_SWITCH_NO ? Bunki::STAT_NEKO06
                                                                             : Bunki::STAT_LAST),
      choices(clip("mc_switchPop").clip(bunkiState == Bunki::STAT_NEKO06 ? "mc_NEKO06" : "mc_LAST")) {
  curtain.gotoAndStop("ANIM_START");
  choices.show();
  bodyText.hide();
  if (bunkiState == Bunki::STAT_NEKO06) {
    for (const char* tag : {"TRUE_NEKO", "NEKO", "BAD"}) addChoice(tag);
  } else {
    // While the true route is shut, the first button is a mere face: it is not registered and
    // gives no code. It still takes place 1, so that NORMAL keeps code 2.
    addChoice(trueRouteOpen() ? "TRUE_LAST" : "ROCK", trueRouteOpen());
    addChoice("NORMAL");
  }
  setButtonsEnabled(false);
  setPosition(0, 0);
  show();
}

void SwitchPop::addChoice(const std::string& faceTag, bool selectable) {
  const int code = static_cast<int>(buttonMC.size()) + 1;
  rt::Clip& choice = choices.clip("mc_button" + std::to_string(code));
  buttonMC.push_back(&choice);
  choice.setChildInputEnabled(false);
  // Dim until it takes taps, so that a choice that is not ready does not look it.
  choice.setAlpha(RestingButtons::kAlpha);
  choice.gotoAndStop("DISP_START");
  choice.hide();
  // The choice shows itself when its timeline gets to frame 2, so until it is started it stays
  // hidden.
  choice.addFrameScript(kButtonShowFrame, [&choice] { choice.show(); });
  face(code).startInit(faceTag);
  if (selectable) addButton(choice, code);
}

// One stage of the list at any step other than STEP_CLEAR shuts the route.
bool SwitchPop::trueRouteOpen() const {
  return std::ranges::all_of(Pro::KAKERA_STAGES, [this](int stageNo) {
    return main.saveDataManager->getStageStat(stageNo) == StageStep::STEP_CLEAR;
  });
}

SwitchButton& SwitchPop::face(int code) const { return button(code).child<SwitchButton>("mc_sentaku"); }

void SwitchPop::setButtonsEnabled(bool enabled) {
  for (rt::Clip* choice : buttonMC) choice->setInputEnabled(enabled);
}

void SwitchPop::play_loop() {
  switch (sceneState) {
    case SceneState::STAT_START:
      curtain.gotoAndPlay("ANIM_START");
      sceneState = SceneState::STAT_DERAY;
      break;
    case SceneState::STAT_DERAY:
      stepCurtain();
      if (bunkiState == Bunki::STAT_LAST) stepUnlock();
      rest_.step();
      stepChoice();
      break;
    case SceneState::STAT_TEXT:
      stepAppearing();
      break;
    case SceneState::STAT_END:
      stepLeaving();
      break;
    case SceneState::STAT_NON:
      isEndFlg = curtain.reached("ANIM_END");
      if (isEndFlg) hide();
      break;
  }
}

/// The curtain's clip stops by itself when it is down.
void SwitchPop::stepCurtain() {
  // STAT_DERAY comes round again after the buttons have entered. Visible body text marks that
  // second time and keeps them from being started twice.
  if (bodyText.visible() || !curtain.reached("ANIM_MID")) return;
  bodyText.show();
  button(1).gotoAndPlay("DISP_START");
  sceneState = SceneState::STAT_TEXT;
}

/// Each button starts when the one above it is half-way in.
void SwitchPop::stepAppearing() {
  for (int code = 2; code <= std::ssize(buttonMC); ++code) {
    // A button that is visible or playing has begun already; `playing` covers the frames before it
    // shows itself. So 2 waits for 1 to reach DISP_MID, and 3 waits for 2.
    if (button(code).visible() || button(code).playing() || !button(code - 1).reached("DISP_MID")) continue;
    button(code).gotoAndPlay("DISP_START");
    // The variant is tested too, because code 2 is BUTTON_NORMAL in the other one.
    if (bunkiState == Bunki::STAT_NEKO06 && code == BUTTON_NEKO) playSE("SE_CAT");
  }
  if (!buttonMC.back()->reached("DISP_END")) return;

  sceneState = SceneState::STAT_DERAY;
  // Three ways to go on: all choices rest at once; or the padlock opens first and `stepUnlock`
  // starts the rest; or only NORMAL wakes, and ROCK stays dim and takes no taps.
  if (bunkiState == Bunki::STAT_NEKO06) {
    rest_.start(buttonMC);
  } else if (trueRouteOpen()) {
    face(BUTTON_TRUE).startUnlock();
  } else {
    rest_.start({&button(BUTTON_NORMAL)});
  }
}

void SwitchPop::stepUnlock() {
  SwitchButton& padlocked = face(BUTTON_TRUE);
  const std::string& label = padlocked.currentLabel();
  if (label == "KEY_DISP") {
    padlocked.changeKeyVis();
    playSE("SE_SWITCH_KEY");
  }
  const int frame = padlocked.currentFrame();
  if (frame >= kKeyFadeFirst && frame <= kKeyFadeLast) padlocked.keyAlphaDis();
  if (label == "KEY_HIDE") padlocked.keyHide();
  // The label can hold for many frames, yet the rest must start once. While it runs `resting`
  // blocks a restart, and afterwards the first button's enabled input does.
  if (label == "ANIM_END" && !rest_.resting() && !buttonMC.front()->inputEnabled()) rest_.start(buttonMC);
}

void SwitchPop::stepChoice() {
  const int code = takeButton();
  if (code == 0) return;
  // Taps go off at once, so that the first choice stands.
  setButtonsEnabled(false);
  for (rt::Clip* choice : buttonMC) {
    if (choice != &button(code)) choice->gotoAndPlay("HIDE_START");
  }
  buttonSelectNo = code;
  sceneState = SceneState::STAT_END;
}

void SwitchPop::stepLeaving() {
  bodyText.hide();
  // The leaving buttons start together, so the first to reach HIDE_END is enough.
  if (std::ranges::none_of(buttonMC, [](const rt::Clip* choice) { return choice->reached("HIDE_END"); }))
    return;
  // The chosen button leaves last, as the curtain lifts. The answer is written in this same call,
  // before `isEnd` can turn true in STAT_NON.
  button(buttonSelectNo).gotoAndPlay("HIDE_START");
  curtain.gotoAndPlay("ANIM_MID");
  (bunkiState == Bunki::STAT_NEKO06 ? main.pro->SWITCH_SELECT_NO : main.pro->SWITCH_LAST_NO) = buttonSelectNo;
  sceneState = SceneState::STAT_NON;
}

}  // namespace tovra
