/*
 * Runs the title screen. _start binds the buttons, whose taps only leave a value in buttonFlg;
 * play_loop takes it once a frame and act carries it out, unless an ad has covered the screen or
 * the game has been started. startGame sets SCENE_STAT_END, after which only progress_ and the
 * dialogs still get their frame calls. The share and line dialogs are made at their first tap and
 * kept.
 */
#include "game/scene/title/TitleScene.h"

#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/pop/BasePop.h"
#include "game/scene/EffectStarMC.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "game/shell/SysUtil.h"
#include "game/toolkit/SoundMaster.h"
#include "game/toolkit/Tutility.h"
#include "runtime/core/AssetError.h"

namespace tovra {
namespace {

// Star n rests n seconds more than this, so that the four fall out of step.
constexpr int kStarRestMin = 2, kStarRestMax = 8;

bool adCoversScreen() {
  const AdManager& ads = *game().adManager;
  return ads._is_disp_interAdMC() || ads._is_disp_jishaWall() || ads._is_disp_jishaZengamen();
}

}  // namespace

RT_CLIP_CLASS(TitleScene);

void TitleScene::_start() {
  BaseScene::_start();
  offerMakersAd();
  allowInterstitials(false);
  for (const char* name : {"mc_titleLogo", "mc_haikeiMC", "mc_haikeiLastMC", "mc_chars"})
    Tutility::toEnabled(clip(name), false);
  bindButtons();
  setStarAnim();
  pro_.playBGM("BGM_MAIN");
  sceneStat = SCENE_STAT_TAIKI;
  game().adManager->closeFooter();
  // Must follow setStarAnim, because it shows or hides the stars looked up there.
  chooseBackground();
}

void TitleScene::bindButtons() {
  const auto latch = [this](Button button) { return [this, button] { buttonFlg = button; }; };
  makeButton(clip("button_start"), latch(BUTTON_START), kButtonShrink, "");
  makeButton(clip("mc_share"), latch(BUTTON_SHARE));
  makeButton(clip("mc_line"), latch(BUTTON_LINE));
  makeButton(clip("mc_app"), latch(BUTTON_APP));
  makeButton(clip("mc_privacy"), latch(BUTTON_PRIVACY));
}

void TitleScene::setStarAnim() {
  for (int n = 1; n <= STAR_MAX; ++n) {
    starEffectVec[n - 1] = &child<EffectStarMC>("mc_star" + std::to_string(n));
    starEffectVec[n - 1]->start(kStarRestMin + n, kStarRestMax + n);
  }
}

// After the true ending the evening is over: the roof stands empty in the morning light.
void TitleScene::chooseBackground() {
  const bool ended = progress_.isGameEnd();
  clip("mc_haikeiLastMC").setVisible(ended);
  clip("mc_haikeiMC").setVisible(!ended);
  clip("mc_chars").setVisible(!ended);
  for (EffectStarMC* star : starEffectVec) star->setVisible(!ended);
}

void TitleScene::play_loop() {
  progress_.playLoop();
  // Taken even when it will not be used, so a tap under an ad is dropped instead of acting later.
  const Button button = std::exchange(buttonFlg, NONE);
  if (sharePop) sharePop->play_loop();
  if (linePop) linePop->play_loop();

  if (sceneStat == SCENE_STAT_END) return;
  const bool wasCovered = sceneStat == SCENE_STAT_JISHA_TAIKI;
  sceneStat = adCoversScreen() ? SCENE_STAT_JISHA_TAIKI : SCENE_STAT_TAIKI;
  // The state of the frame before decides, so the first frame after an ad is skipped too. With an
  // ad up in frames 10 to 12, frame 10 still acts, 11 to 13 do not, and 14 acts again.
  if (wasCovered) return;

  act(button);
  for (EffectStarMC* star : starEffectVec) star->play_loop();
}

void TitleScene::act(Button button) {
  switch (button) {
    case NONE:
      break;
    case BUTTON_START:
      startGame();
      break;
    case BUTTON_SHARE:
      dialog(sharePop, "SharePop").popOpen();
      // dialog has filled sharePop by now, or thrown.
      sharePop->reloadShareContents(0);
      break;
    case BUTTON_LINE:
      dialog(linePop, "LinePop").popOpen();
      break;
    case BUTTON_APP:
      game().adManager->_start_jishaWall();
      break;
    case BUTTON_PRIVACY:
      SysUtil::openPrivacyPolicy();
      break;
  }
}

void TitleScene::startGame() {
  // Set first, so that no later frame acts on another tap while the scene is being left.
  sceneStat = SCENE_STAT_END;
  if (progress_.isTutorialEnd()) return leaveTo(SceneClass::SelectScene);
  progress_.setStageSelectNo(Tables::TUTORIAL_STAGE_NO);
  leaveTo(SceneClass::GameScene);
}

BasePop& TitleScene::dialog(std::shared_ptr<BasePop>& pop, std::string_view className) {
  if (pop) return *pop;
  pop = rt::create<BasePop>(className);
  if (!pop) throw rt::AssetError("the library has no pop-up " + std::string(className));
  addChild(pop);
  // Keeps the share dialog on top even when the line dialog is made after it.
  if (sharePop) bringToFront(*sharePop);
  return *pop;
}

void TitleScene::_remove() {
  BaseScene::_remove();
  game().soundMaster->stopSEAll();
}

void TitleScene::_delete() {
  child<BasePop>("pop_test").remove();
  BaseScene::_delete();
}

}  // namespace tovra
