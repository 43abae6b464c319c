/*
 * Fixes the margins beyond the stage once, from the display size at construction, and hands music
 * calls on to the sound master, noting the name of the tune asked for until a stop empties it.
 */
#include "game/data/Pro.h"

#include <algorithm>

#include "game/shell/Main.h"
#include "game/toolkit/SoundMaster.h"
#include "runtime/display/Shape.h"

namespace tovra {
namespace {

// Both sides together: a display 300 wider than the stage gives min(300, 240) / 2 = 120 at each
// side.
constexpr int kLargestExtraWidth = 240;

}  // namespace

Pro::Pro(Main& main)
    : dispCorrectionY((std::min(main.displayHeight, Main::displayHeightMax) - Main::stageHeight) / 2),
      dispCorrectionX(std::min(main.displayWidth - Main::stageWidth, kLargestExtraWidth) / 2),
      main_(main) {}

void Pro::playBGM(const std::string& bgmName) {
  playedBGM_ = bgmName;
  main_.soundMaster->playBGM(bgmName);
}

void Pro::playFadeBGM(const std::string& bgmName) {
  playedBGM_ = bgmName;
  main_.soundMaster->playFadeBGM(bgmName);
}

void Pro::stopBGM() {
  playedBGM_.clear();
  main_.soundMaster->stopBGM();
}

void Pro::stopFadeBGM(int msec) {
  playedBGM_.clear();
  main_.soundMaster->stopFadeBGM(msec);
}

void Pro::resetNotifyTag() {
  notifyGimmicStartFlg = notifyGimmicStart = notifyKakudaiDispFlg = notifyStageChange = notifyStageGetItem =
      0;
}

void Pro::graphicsClear() {
  if (drawingSprite) drawingSprite->clear();
}

}  // namespace tovra
