#include "game/stages/33_maturi/Pond.h"

#include <algorithm>
#include <array>

#include "game/puzzle/Content.h"
#include "game/puzzle/ShowPicture.h"
#include "runtime/App.h"
#include "runtime/core/Numbers.h"

namespace tovra {
namespace {

constexpr int kFishKinds = 3;
constexpr int kDartLength = 60;  ///< along each axis
constexpr double MOVE_SPEED = 0.83;
constexpr int LIMIT_L = -221, LIMIT_R = 221, LIMIT_T = -141, LIMIT_B = 47;
/// A pause counts from a random head start up to `DELAY_MAX`.
constexpr int DELAY_MAX = 12, kLongestHeadStart = 4;

struct Direction {
  int x, y;
};
/// Clockwise from straight up.
constexpr std::array<Direction, 8> kDirections{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

/// Where the middle of the scoop can go.
constexpr rt::Rect kScoopRange{-193, -144, 386, 184};

int randomBelow(int count) { return rt::toInt(rt::app().random() * count); }

/// Where a dart ends on one axis. One that would hit the wall ends a dart's length short of it instead; only
/// a fish's first may just touch the wall.
int dartTarget(double from, int direction, int low, int high, bool first) {
  const int target = rt::toInt(from + direction * kDartLength);
  const int wall = direction > 0 ? high : low;
  const int beyond = (target - wall) * direction;
  return beyond > 0 || (beyond == 0 && direction != 0 && !first) ? wall - direction * kDartLength : target;
}

}  // namespace

RT_CLIP_CLASS(GIMMIC_MATURI);
RT_CLIP_CLASS(GIMMIC_MATURI_2);

void GIMMIC_MATURI::noInit(int no) {
  showPicture(inMC, numbered("BMP_MATURI_#_IN", no % kFishKinds + 1));
  showPicture(outMC, numbered("BMP_MATURI_#_OUT", no % kFishKinds + 1));
  outMC.hide();
  gotoAndStop(1);
  dart(true);
}

void GIMMIC_MATURI::dart(bool first) {
  const int way = randomBelow(kDirections.size());
  setRotation(360.0 * way / kDirections.size());
  mover.moveSet(*this, dartTarget(x(), kDirections[way].x, LIMIT_L, LIMIT_R, first),
                dartTarget(y(), kDirections[way].y, LIMIT_T, LIMIT_B, first), MOVE_SPEED);
  rest = 0;
}

void GIMMIC_MATURI::swim() {
  if (stopFlg) return;
  mover.play_loop();
  if (mover.isMoving()) return;
  if (rest == 0) {
    rest = 1 + randomBelow(kLongestHeadStart);
  } else if (++rest >= DELAY_MAX) {
    dart(false);
  }
}

void GIMMIC_MATURI::onFish() {
  mover.moveAllStop();
  inMC.hide();
  outMC.show();
  gotoAndPlay("ANIM_START");
  stopFlg = true;
}

void GIMMIC_MATURI::restart() {
  mover.moveAllStop();
  dart(false);
  outMC.hide();
  inMC.show();
  stopFlg = false;
  show();
}

void GIMMIC_MATURI::putAway() {
  mover.moveAllStop();
  hide();
}

void GIMMIC_MATURI_2::startInit() {
  inMC.hide();
  wave.hide();
  changeStrBitmap(1);
  addFrameScript(totalFrames(), [this] {
    inMC.hide();
    gotoAndStop("ANIM_START");
  });
}

void GIMMIC_MATURI_2::changeStrBitmap(int no) {
  // The "IN" picture is the scoop itself, and the "OUT" picture the water that lies over it.
  showPicture(outMC, numbered("BMP_POI_#_IN", no));
  showPicture(inMC, numbered("BMP_POI_#_OUT", no));
}

void GIMMIC_MATURI_2::onDown() {
  wet();
  wave.show();
  wave.gotoAndPlay("ANIM_START");
}

void GIMMIC_MATURI_2::moveTo(rt::Point point) {
  setPosition(std::clamp(point.x, kScoopRange.x, kScoopRange.right()),
              std::clamp(point.y, kScoopRange.y, kScoopRange.bottom()));
}

}  // namespace tovra
