/*
 * Ties a scene's tick to its life: the ticker starts with the scene and stops in `_taiki`,
 * `_chudan` and `_remove`, which differ in what else they tidy. `_taiki` closes ads and stops the
 * music but leaves the tap handlers, so that restarting the ticker is enough for the scene to go
 * on.
 */
#include "game/scene/BaseScene.h"

#include "game/data/SaveDataManager.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/ButtonManager.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/Tutility.h"
#include "runtime/App.h"
#include "runtime/library/Library.h"

namespace tovra {

BaseScene::BaseScene(const rt::Layout& layout)
    : Clip(layout), pro_(*game().pro), progress_(*game().saveDataManager) {}

void BaseScene::_start() {
  // These are not in the scene's tree, but may be put up over it at any moment.
  for (const char* name : {"Loading", "MaxStubVideoAdView", "AdFailurePop"})
    rt::app().library().prefetch(name);
  game().obiAdd();
  ticker_.start();
}

void BaseScene::_remove() {
  ticker_.stop();
  game().myClickManager->removeEventListenerAll(*this);
  game().buttonManager->removeEventListenerAll();
  game().adManager->closeAllAdsAndJisha();
  Tutility::_stopAllMovieClips(*this);
  // Progress changed after the frame's own `playLoop`, as when SelectScene enters a stage, gets
  // one more pass here.
  progress_.playLoop();
}

void BaseScene::_delete() {
  game().myClickManager->removeEventListenerAll(*this);
  emptyClip(*this);
}

void BaseScene::_taiki() {
  ticker_.stop();
  game().adManager->closeAllAdsAndJisha();
  pro_.stopBGM();
}

void BaseScene::_chudan() {
  ticker_.stop();
  progress_.playLoop();
}

void BaseScene::offerMakersAd() {
  if (game().adManager->zengamenCnt == 0) game().adManager->_start_jishaZengamen();
}

}  // namespace tovra
