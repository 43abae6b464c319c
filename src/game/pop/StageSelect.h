// A cell of the history: one stage's thumbnail, which is complete once the stage is cleared.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class StageSelect : public rt::Clip {
 public:
  explicit StageSelect(const rt::Layout& layout);

  /// Beyond the last stage the cell is hidden.
  void Init(int stageNo);
  /// Has the thumbnail of that stage, if there is one, made ready for `Init`.
  static void prefetch(int stageNo);
  void selectMC() { selection.show(); }
  void resetSelect() { selection.hide(); }

 private:
  rt::Clip& selection = clip("mc_sotowaku");
  rt::Clip& clearLabel = clip("mc_clearStr");
  rt::Clip& holder = clip("mc_dummy").clip("mc_dummyClip");
  rt::Clip& opening = clip("mc_dummy").clip("mc_op");  ///< what stage 1 shows in place of a thumbnail
};

}  // namespace tovra
