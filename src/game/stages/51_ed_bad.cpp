// The bad ending: she lets the fragments go, one by one.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

class STAGE_ED_BAD : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override { return {.story = {.host = 1, .client1 = 1}}; }
};
RT_CLIP_CLASS(STAGE_ED_BAD);

}  // namespace
}  // namespace tovra
