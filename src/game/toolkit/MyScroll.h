// Scrolls a container up and down: it follows the finger, glides on, and springs back from past its ends.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/Signal.h"
#include "runtime/display/Pointer.h"

namespace rt {
class Container;
}

namespace tovra {

class DepthManager;
class DummySprite;

/// The view is the container's mask (`setMask`), or else the crop of its parent. A ratio of 0 shows the end
/// of the content and 1 its start.
class MyScroll {
 public:
  explicit MyScroll(rt::Container& container);
  ~MyScroll();

  /// Adds a scroll bar, with step buttons if both are given.
  void toUseDepthMeter(rt::DisplayObject& handle, rt::DisplayObject& track, rt::DisplayObject* up = nullptr,
                       rt::DisplayObject* down = nullptr);
  void toEjectDepthMeter();
  /// Lets drags on another clip scroll too.
  void addRegistHandler(rt::DisplayObject& clip);

  /// These govern `play_loop` only; a drag works either way.
  void _start() { startFlg_ = true; }
  void _stop() { startFlg_ = false; }
  void play_loop();

  /// Call it whenever the content or the view has changed.
  void checkMySize();
  void OrderDepth(double ratio);
  double getNowPercent() const;
  void movementReset();
  /// Tells a flick from a tap. It stays true after the glide, until the next press or `movementReset`.
  bool isMoving() const;
  void _remove();

  /// The least height that takes drags, and whether the content is shorter than that.
  double MIN_HIT_SIZE = 0;
  bool isMinimum = false;

 private:
  enum class Input { Released = 0, Pressed = 1, Dragging = 3 };
  enum class Spring { None = 0, ToMin = 1, ToMax = 2 };

  void releaseOn(rt::DisplayObject& clip, rt::PointerPhase phase);
  void press(double stageY);
  void drag(double stageY);
  void aimSpring();
  void glide();
  void cull();
  double ratio() const;

  rt::Watch<rt::Container> container_;
  std::shared_ptr<DummySprite> tgHitArea_;
  std::unique_ptr<DepthManager> depthManager_;
  std::vector<rt::Watch<rt::DisplayObject>> handlers_;
  std::vector<rt::Connection> listeners_;
  std::optional<rt::Rect> view_;  ///< in the coordinates of the container's parent

  bool startFlg_ = false;
  Input mouseDownFlg_ = Input::Released;
  Spring zeroFlg_ = Spring::None;
  double minY_ = 0, maxY_ = 0;  ///< the container's range
  double clickY_ = 0;
  double movementY_ = 0;      ///< the last drag step, upward
  double loopMovementY_ = 0;  ///< the speed after release
  double culledAtY_ = 0;
};

}  // namespace tovra
