// The drag of an item out of its slot, and where the drop goes. The first to take it ends the search:
//   1. the item's own slot, which shows the item;
//   2. the open note, which swallows it;
//   3. with no pop-up open, the stage;
//   4. otherwise the zoom view, the item on show, and the stage's recipe.
#pragma once

#include <functional>
#include <vector>

#include "runtime/display/Geometry.h"

namespace tovra {

class PlayPops;
struct PlayScreen;

class ItemDrag {
 public:
  enum class Phase { MOUSE_DOWN = 1, MOUSE_UP = 2, MOUSE_MOVE = 3 };
  struct Touch {
    Phase phase;
    rt::Point finger;
  };

  /// `onStageCleared` runs when the stage takes a drop as its solution.
  ItemDrag(PlayScreen& screen, PlayPops& pops, std::function<void()> onStageCleared)
      : screen_(screen), pops_(pops), onStageCleared_(std::move(onStageCleared)) {}

  /// Acts on what the finger has done since the last frame.
  void follow(const std::vector<Touch>& touches);
  /// Puts a held item back in its slot, without a drop: the finger now belongs to something else.
  void letGo();

 private:
  void press(rt::Point finger);
  void move(rt::Point finger);
  void release(rt::Point finger);
  void drop(int itemNo);
  void dropOnStage(int itemNo);
  bool dropOnKakudai(int itemNo);
  void dropOnItem(int itemNo);
  void useHeldItem();

  PlayScreen& screen_;
  PlayPops& pops_;
  std::function<void()> onStageCleared_;
  rt::Point finger_;
};

}  // namespace tovra
