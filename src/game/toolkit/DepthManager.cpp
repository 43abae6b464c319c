/*
 * Links a MyScroll and its scroll bar both ways. A drag on the track or a tap on a step button
 * becomes a ratio for `OrderDepth`, and the scroller reports back through `synchroDepth`, which
 * places the handle. The handle's range is measured once, in the constructor.
 */
#include "game/toolkit/DepthManager.h"

#include <algorithm>
#include <utility>

#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "game/toolkit/MyScroll.h"
#include "game/toolkit/Tutility.h"

namespace tovra {

namespace {
constexpr double kButtonStep = 0.05;
}

DepthManager::DepthManager(MyScroll& scroller, rt::DisplayObject& handle, rt::DisplayObject& track)
    : myMonitor_(scroller), myBar_(&handle), registered_{&track} {
  const rt::Rect box = track.boundsThrough(track.matrix());
  // Half a handle is kept free at both ends: a track from 100 to 500 and a handle of 40 give 120
  // to 480.
  minY_ = box.y + handle.height() / 2;
  maxY_ = std::max(box.bottom() - handle.height() / 2, minY_);
  Tutility::toEnabled(handle, false);
  game().myClickManager->addEventListenerMove(track, [this, &track](const rt::PointerEvent& event) {
    if (track.parent()) dragTo(track.parent()->globalToLocal(event.stage).y);
  });
}

DepthManager::~DepthManager() {
  const Main* main = Main::getInstance();
  // The callbacks hold `this`, so they must go before it does.
  for (const auto& clip : registered_) {
    if (clip && main) main->myClickManager->removeEventListener(*clip);
  }
}

void DepthManager::addUpDownBtn(rt::DisplayObject& up, rt::DisplayObject& down) {
  addStepButton(up, kButtonStep);
  addStepButton(down, -kButtonStep);
}

void DepthManager::addStepButton(rt::DisplayObject& button, double step) {
  MyClickManager& taps = *game().myClickManager;
  taps.addEventListener(button, [this, step] {
    myMonitor_.OrderDepth(std::clamp(myMonitor_.getNowPercent() + step, 0.0, 1.0));
  });
  taps.setDownMeido(button, 0);
  registered_.emplace_back(&button);
}

void DepthManager::dragTo(double y) {
  // An empty range would divide by zero below.
  if (!myBar_ || maxY_ == minY_) return;
  myBar_->setY(std::clamp(y, minY_, maxY_));
  myMonitor_.OrderDepth((maxY_ - myBar_->y()) / (maxY_ - minY_));
}

void DepthManager::synchroDepth(double ratio) {
  if (ratio == std::exchange(memento_, ratio) || !myBar_) return;
  // The ratio leaves 0 to 1 while the content is past an end.
  myBar_->setY(std::clamp(maxY_ - (maxY_ - minY_) * ratio, minY_, maxY_));
}

}  // namespace tovra
