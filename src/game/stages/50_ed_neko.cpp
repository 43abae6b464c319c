// The cat's ending: an evening that begins again and again.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

class STAGE_ED_NEKO : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override { return {.story = {.client1 = 1}}; }

  /// The sun swells over each change, and she comes out of it remembering less.
  void clientFadeDelayDisp(std::string_view clientAndPose) override {
    STAGE_BASE::clientFadeDelayDisp(clientAndPose);
    clip("mc_light").gotoAndPlay("ANIM_START");
  }
};
RT_CLIP_CLASS(STAGE_ED_NEKO);

}  // namespace
}  // namespace tovra
