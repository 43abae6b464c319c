#include "game/scene/BaseScene.h"

#include "game/data/SaveDataManager.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/ButtonManager.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/Tutility.h"

namespace tovra {

BaseScene::BaseScene(const rt::Layout& layout)
    : Clip(layout), pro_(*game().pro), progress_(*game().saveDataManager) {}

void BaseScene::_start() {
  game().obiAdd();
  ticker_.start();
}

void BaseScene::_remove() {
  ticker_.stop();
  game().myClickManager->removeEventListenerAll(*this);
  game().buttonManager->removeEventListenerAll();
  game().adManager->closeAllAdsAndJisha();
  Tutility::_stopAllMovieClips(*this);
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
