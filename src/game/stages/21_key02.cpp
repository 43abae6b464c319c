// Stage 21, the roof. The boy's calendar gives the lock its date: his ninth year, the 27th of November.
#include "game/puzzle/BoxStages.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

constexpr int kCalendar = 1;

class STAGE_KEY02 : public KeyStage {
 public:
  using KeyStage::KeyStage;

  /// The calendar is read where it lies in its slot; held out to anyone or anything, it says so.
  void missedDrop(int itemNo, const rt::DisplayObject& /*obj*/) override {
    if (itemNo == kCalendar && inPuzzle()) aside(kForReading);
  }

 private:
  static constexpr int kForReading = 4;
};
RT_CLIP_CLASS(STAGE_KEY02);

/// A close-up of the box or its lock, which takes no item: the calendar let go on it is sent back to be read.
template <class View>
using ReadsCalendar = SaysWhereItGoes<View, kCalendar, 1>;

using KAKUDAI_KEY02_1 = ReadsCalendar<KAKUDAI_BASE>;
RT_CLIP_CLASS(KAKUDAI_KEY02_1);

TOVRA_DIAL(GIMMIC_KEY02, "KEY02", 0, 9);

class KAKUDAI_KEY02_2 : public ReadsCalendar<DialLock> {
 public:
  explicit KAKUDAI_KEY02_2(const rt::Layout& layout)
      : ReadsCalendar<DialLock>(layout, {.dials = "mc_number#",
                                         .answer = {9, 1, 1, 2, 7},
                                         .buttons = {"mc_button#", kButtonShrink, "SE_SWITCH_ON"}}) {}
};
RT_CLIP_CLASS(KAKUDAI_KEY02_2);

}  // namespace
}  // namespace tovra
