// The scroll bar of a MyScroll: a handle that shows the position, on a track that can be dragged.
#pragma once

#include <vector>

#include "runtime/display/Pointer.h"

namespace tovra {

class MyScroll;

/// The handle is drawn around its origin, and has the same parent as the track.
class DepthManager {
 public:
  DepthManager(MyScroll& scroller, rt::DisplayObject& handle, rt::DisplayObject& track);
  DepthManager(const DepthManager&) = delete;
  DepthManager& operator=(const DepthManager&) = delete;
  ~DepthManager();

  void addUpDownBtn(rt::DisplayObject& up, rt::DisplayObject& down);
  /// Ratio 0 is the bottom of the track, and 1 its top.
  void synchroDepth(double ratio);

 private:
  void dragTo(double y);
  void addStepButton(rt::DisplayObject& button, double step);

  MyScroll& myMonitor_;
  rt::Watch<rt::DisplayObject> myBar_;
  std::vector<rt::Watch<rt::DisplayObject>> registered_;  ///< with the tap manager
  double minY_, maxY_;                                    ///< the handle's range
  double memento_ = 0;                                    ///< the ratio last shown
};

}  // namespace tovra
