/*
 * Counts a dial's value up and swaps its picture. A tap is only latched, and the next step applies
 * it, so several taps within one step turn the dial once. The steps of the last two taps tell
 * whether it is being spun.
 */
#include "game/puzzle/GIMMIC_BASE_NUMBER.h"

#include <utility>

#include "game/shell/Shortcuts.h"
#include "runtime/display/Bitmap.h"

namespace tovra {
namespace {
/// In steps: taps closer together than this are a spin, and a spin is forgotten after this much rest.
constexpr int kSpinGap = 6;
constexpr int kSpinMemory = 12;
}  // namespace

GIMMIC_BASE_NUMBER::GIMMIC_BASE_NUMBER(const rt::Layout& layout, std::string name, int min, int max)
    : GIMMIC_BASE(layout), GIMMIC_NAME(std::move(name)), GIMMIC_NUM_MIN(min), GIMMIC_NUM_MAX(max) {}

void GIMMIC_BASE_NUMBER::startInit() {
  viewStr = defStr = GIMMIC_NUM_MIN;
  // A repeated call keeps the bitmap and only goes back to the lowest value.
  if (!strBitmap) {
    emptyClip(*this);
    strBitmap = &addChild(std::make_shared<rt::Bitmap>());
  }
  changeStrBitmap();
}

bool GIMMIC_BASE_NUMBER::play_loop() {
  ++gimmicFps;
  if (nowPushTime && gimmicFps - *nowPushTime >= kSpinMemory) oldPushTime = nowPushTime = std::nullopt;
  if (std::exchange(tapFlag, false)) {
    oldPushTime = std::exchange(nowPushTime, gimmicFps);
    // With the default range, 8 turns to 9 and 9 wraps to 0.
    viewStr = viewStr < GIMMIC_NUM_MAX ? viewStr + 1 : GIMMIC_NUM_MIN;
    changeStrBitmap();
  }
  return false;
}

void GIMMIC_BASE_NUMBER::gimmicReset() {
  viewStr = defStr;
  changeStrBitmap();
}

bool GIMMIC_BASE_NUMBER::isRendaCheck() const {
  // Taps at steps 10 and 15 are 5 apart and count as a spin; with no more taps, step 27 forgets
  // both.
  return oldPushTime && nowPushTime && *nowPushTime - *oldPushTime < kSpinGap;
}

void GIMMIC_BASE_NUMBER::changeStrBitmap() {
  if (!strBitmap) return;
  strBitmap->setData(gameBmp("BMP_" + GIMMIC_NAME + "STR_" + std::to_string(viewStr)));
  strBitmap->centre();
}

}  // namespace tovra
