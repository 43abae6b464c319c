// Stage 21, the roof. The boy's calendar gives the lock its date: his ninth year, the 27th of November.
#include "game/puzzle/BoxStages.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

class STAGE_KEY02 : public KeyStage {
 public:
  using KeyStage::KeyStage;
};
RT_CLIP_CLASS(STAGE_KEY02);

TOVRA_DIAL(GIMMIC_KEY02, "KEY02", 0, 9);

class KAKUDAI_KEY02_2 : public DialLock {
 public:
  explicit KAKUDAI_KEY02_2(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_number#",
                          .answer = {9, 1, 1, 2, 7},
                          .buttons = {"mc_button#", kButtonShrink, "SE_SWITCH_ON"}}) {}
};
RT_CLIP_CLASS(KAKUDAI_KEY02_2);

}  // namespace
}  // namespace tovra
