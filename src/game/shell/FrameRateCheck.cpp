/*
 * Counts frames in windows timed by the app's uptime, and passes after one quick window or the
 * last permitted slow one.
 */
#include "game/shell/FrameRateCheck.h"

#include "runtime/App.h"
#include "runtime/core/Numbers.h"

namespace tovra {

void FrameRateCheck::begin() {
  inUse_.share = onetime.share > 0 ? onetime.share : standing.share;
  inUse_.seconds = onetime.seconds > 0 ? onetime.seconds : standing.seconds;
  passed_ = false;
  failedWindows_ = 0;
  openWindow();
}

void FrameRateCheck::judge(int fps) {
  // With 24 fps, share 0.8 and 0.5 seconds, 12 * 0.8 is 9.6, so the tenth frame triggers the
  // verdict.
  if (fpsCnt_ < rt::toInt(fps * inUse_.seconds) * inUse_.share) return;
  const bool inTime = static_cast<double>(rt::app().uptime() - fpsCheckTime_) <= 1000 * inUse_.seconds;
  passed_ = inTime || ++failedWindows_ >= kMaxFailedWindows;
  if (!passed_) openWindow();
}

void FrameRateCheck::openWindow() {
  fpsCnt_ = 0;
  fpsCheckTime_ = rt::app().uptime();
}

}  // namespace tovra
