// Stage 42, the hill, as he saw it. Nobody is in the picture; the fragment hangs among the stars.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

class STAGE_KAKERA09 : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.kakera = true},
        .puzzle = {.props = {"mc_kakeraHitArea"}, .kakera = true, .talks = {Client1}},
        .revisit = Phase{.props = {"mc_bush"}, .talks = {Client2}},
    };
  }

  void onKakeraTap() override {
    STAGE_BASE::onKakeraTap();
    kakeraMC->gotoAndPlay(1);
  }
};
RT_CLIP_CLASS(STAGE_KAKERA09);

}  // namespace
}  // namespace tovra
