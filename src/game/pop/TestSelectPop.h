// The developers' list of all stages. Choosing one REWRITES THE SAVE as if everything up to it had been
// cleared. It lies in the title's layout, but nothing in the game opens or steps it: a test or a debugger
// does.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/pop/BasePop.h"

namespace tovra {

class MyScroll;

/// One row.
class TestSelectListMC : public rt::Clip {
 public:
  using Clip::Clip;

  void setList(int stageNo);
  /// `ahead` is true for the chosen stage and those after it.
  void changeWaku(bool ahead);

  int stageNo = 0;
  int notifyParentDetailOpen = 0;  ///< its stage number, once tapped
};

class TestSelectPop : public BasePop {
 public:
  explicit TestSelectPop(const rt::Layout& layout);
  ~TestSelectPop() override;

  void popOpen() override;
  void play_loop() override;
  void remove() override;

 private:
  // Start the chosen stage at its beginning, its puzzle or its after-story.
  static constexpr int BUTTON_SKIP_1 = 1;
  static constexpr int BUTTON_SKIP_2 = 2;
  static constexpr int BUTTON_SKIP_3 = 3;
  // A touch that goes this far, or lasts this many milliseconds, is a drag.
  static constexpr double MOVE_LENGTH = 30;
  static constexpr int TIME_LENGTH = 500;

  struct Touch {
    rt::Point point;
    std::int64_t time = 0;
  };

  void createRows();
  bool takeRowTap();
  bool wasDrag() const;
  void choose(int stageNo);

  rt::Clip& dialog = clip("mc_dialog");
  rt::Clip& container = clip("mc_container");
  std::vector<TestSelectListMC*> listLetters;
  std::unique_ptr<MyScroll> scroll;
  Touch press, release;
};

}  // namespace tovra
