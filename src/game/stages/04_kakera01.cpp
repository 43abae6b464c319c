// Stage 4, the roof. The first of his fragments lies in the open, by the door of the stairs.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

class STAGE_KAKERA01 : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1},
        .puzzle = {.host = 1,
                   .client1 = 1,
                   .props = {"mc_kakeraHitArea"},
                   .shine = true,
                   .talks = {Client1},
                   .asides = {1, 2}},
        .revisit = Phase{.client2 = 1, .shine = false, .talks = {Client2}},
        .epilogue = {.host = 1, .client1 = 1, .shine = false},
    };
  }
};
RT_CLIP_CLASS(STAGE_KAKERA01);

}  // namespace
}  // namespace tovra
