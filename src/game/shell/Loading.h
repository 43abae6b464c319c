// The cover that closes over the screen for a scene change or an interstitial. It only plays its timeline and
// says where it is; the scene controller decides when it closes, holds and opens.
#pragma once

#include <functional>

#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"

namespace tovra {

/// "Fade out" is the scene's: the cover closes.
class BaseLoading : public rt::Clip {
 public:
  explicit BaseLoading(const rt::Layout& layout);

  void setup(rt::Clip& innerMc) { innerMc_ = &innerMc; }
  bool isShown() const { return parent() != nullptr; }

  void startFadeOut();
  bool isFadingOut() const { return currentFrame() < kClosed; }
  bool isFinishedFadeOut() const { return currentFrame() == kClosed; }
  void keepFadeOut() { gotoAndStop(kHeld); }
  /// `callback` runs once, when the cover has opened and left the tree.
  void startFadeIn(std::function<void()> callback = {});
  bool isFadingIn() const { return currentFrame() > kHeld + 1 && currentFrame() < kOpen - 1; }
  bool isFinishedFadeIn() const { return currentFrame() == kOpen; }

  /// What the panel says: loading, an ad before the next scene, an ad in the middle of this one.
  void changeToLoading() { showPanel(kLoadingPanel); }
  virtual void changeToPreInter() { showPanel(kNoticePanel); }
  virtual void changeToShowInterNow() { showPanel(kNoticePanel); }

 protected:
  static constexpr int kIdle = 1, kClosing = 2, kClosed = 10, kHeld = 11, kOpen = 18;

 private:
  static constexpr int kLoadingPanel = 1, kNoticePanel = 2;

  void showPanel(int frame);
  void checkOpened();

  rt::Clip* innerMc_ = nullptr;
  std::function<void()> fadeInFinishedCallback_;
  rt::Ticker openCheck_{[this] { checkOpened(); }};
};

class Loading : public BaseLoading {
 public:
  /// The frames of the notice `cm_inter`.
  static constexpr int INTER_TYPE_NORMAL = 1, INTER_TYPE_REWARD = 4, INTER_TYPE_ANY = 7;

  explicit Loading(const rt::Layout& layout);

  void changeToPreInter() override;
  void changeToShowInterNow() override;

 private:
  rt::Clip& _in = clip("_in");
  rt::Clip& cm_inter = _in.clip("cm_inter");
};

}  // namespace tovra
