/*
 * Moves the cover along its timeline and reports when it has opened. Closing plays from frame 2,
 * and opening plays on from the held frame 11 to 18, where a frame script takes the cover out of
 * the tree.
 */
#include "game/shell/Loading.h"

#include <utility>

#include "game/shell/Main.h"

namespace tovra {

namespace {
constexpr double kParkedX = -3000;
}

BaseLoading::BaseLoading(const rt::Layout& layout) : Clip(layout) {}

void BaseLoading::startFadeOut() {
  // The ticker already runs from the closing on, and stops itself at the open frame.
  openCheck_.start();
  gotoAndPlay(kClosing);
}

void BaseLoading::startFadeIn(std::function<void()> callback) {
  fadeInFinishedCallback_ = std::move(callback);
  gotoAndPlay(kHeld);
}

void BaseLoading::showPanel(int frame) {
  if (innerMc_) innerMc_->gotoAndStop(frame);
}

void BaseLoading::checkOpened() {
  if (!isFinishedFadeIn()) return;
  openCheck_.stop();
  // The member is emptied before the call, so the callback may itself store a new one.
  if (const auto callback = std::exchange(fadeInFinishedCallback_, {})) callback();
}

Loading::Loading(const rt::Layout& layout) : BaseLoading(layout) {
  addFrameScript(kIdle, [this] {
    stop();
    hide();
    setX(kParkedX);
  });
  addFrameScript(kClosing, [this] {
    show();
    setPosition(Main::stageWidth / 2.0, Main::stageHeight / 2.0);
  });
  addFrameScript(kOpen, [this] {
    stop();
    removeFromParent();
  });
  setup(_in);
}

void Loading::changeToPreInter() {
  BaseLoading::changeToPreInter();
  cm_inter.gotoAndStop(INTER_TYPE_REWARD);
}

void Loading::changeToShowInterNow() {
  BaseLoading::changeToShowInterNow();
  cm_inter.gotoAndStop(INTER_TYPE_ANY);
}

}  // namespace tovra
