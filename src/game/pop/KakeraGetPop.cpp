/*
 * Plays the fragment screen in a fixed order: the opening, a short wait, the drop of the header,
 * and only then the close button and the rectangle ad. `openEnd` starts the wait, and `play_loop`
 * carries the rest from state to state. Closing puts the footer ad back and tells the host through
 * `notifyParentClose`.
 */
#include "game/pop/KakeraGetPop.h"

#include "game/data/SaveDataManager.h"
#include "game/puzzle/EffectShineMC.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "game/toolkit/Tutility.h"

namespace tovra {
namespace {

constexpr int kOpenEndFrame = 76;
constexpr int kCloseEndFrame = 99;
constexpr int SHINE_MAX = 10;
constexpr int RAND_SCALE_MIN = 8;
constexpr int RAND_SCALE_MAX = 12;
/// The height from which the header drops, a third of a second after the opening.
constexpr int MOVE_LENGTH = 200;
constexpr int kDelayStep = 3;
constexpr double kHeaderEasing = 0.9;
constexpr double kHeaderFadeStep = 0.05;
constexpr int kFirstStageWithInterstitial = 22;

}  // namespace

RT_CLIP_CLASS(KakeraGetPop);

KakeraGetPop::KakeraGetPop(const rt::Layout& layout) : BasePop(layout) {
  setAnimationEnds(kOpenEndFrame, kCloseEndFrame);
  dialogMC = &clip("mc_dialog");
  addCloseButton(clip("button_close"));
  adWaku.hide();
  EffectShineMC::scatterAll(clip("mc_dialog_kakera"), SHINE_MAX, RAND_SCALE_MIN, RAND_SCALE_MAX);
}

void KakeraGetPop::popOpen() {
  // If the opening is refused, the buttons and the footer stay as they are.
  if (!openCommon()) return;
  header.hide();
  closeButton->hide();
  main.adManager->closeFooter();
}

void KakeraGetPop::openEnd() {
  BasePop::openEnd();
  playSE("SE_KAKERA_GET");
  animStat = AnimStat::ANIM_DELAY;
  animDelayCnt = 0;
}

void KakeraGetPop::play_loop() {
  // Taken even while the clip plays, so an early tap is not kept for later.
  const int button = takeButton();
  if (!isDisp() || playing()) return;
  switch (animStat) {
    case AnimStat::ANIM_DELAY:
      // Steps of 3 reach `fps` in a third of a second: at 30 frames a second, after 10 calls.
      animDelayCnt += kDelayStep;
      if (animDelayCnt >= main.fps) dropHeader();
      break;
    case AnimStat::ANIM_HEADER_MOVE:
      stepHeader();
      break;
    case AnimStat::ANIM_END:
      if (button == BUTTON_CLOSE) close();
      break;
  }
}

void KakeraGetPop::dropHeader() {
  animStat = AnimStat::ANIM_HEADER_MOVE;
  header.show();
  header.setAlpha(0);
  header.setY(headerY - MOVE_LENGTH);
  headerMove.setMoveEasing(header, header.x(), headerY, kHeaderEasing);
}

void KakeraGetPop::stepHeader() {
  headerMove.play_loop();
  Tutility::fadeTo(header, 1, kHeaderFadeStep);
  // The end of the movement brings the button and the ad, however far the fade has come.
  if (headerMove.isMove()) return;
  closeButton->show();
  adWaku.show();
  main.adManager->showRectan(clip("mc_adDummy"));
  animStat = AnimStat::ANIM_END;
}

void KakeraGetPop::close() {
  // Stages below 22 close without an interstitial.
  if (main.saveDataManager->stageSelectNo() >= kFirstStageWithInterstitial) {
    main.sceneController->showInterNow("KAKERA_");
  }
  closeCommon();
  main.adManager->showFooter();
  closeButton->hide();
  header.hide();
  main.adManager->closeRectan();
  notifyParentClose = 1;
}

}  // namespace tovra
