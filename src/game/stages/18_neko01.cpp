// Stage 18, the roof. In each of four pictures the cat sits on one of six things, and the lock asks which.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

class STAGE_NEKO01 : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_hako"}},
        .puzzle = {.host = 2,
                   .client1 = 2,
                   .client2 = 2,
                   .props = {"mc_hako"},
                   .talks = {Client1, Client2},
                   .zooms = {1}},
        .epilogue = {.host = 1, .client1 = 1, .client2 = 3},
    };
  }
};
RT_CLIP_CLASS(STAGE_NEKO01);

enum Face { kTulip = 1, kHeart, kFish, kStar, kUmbrella, kLetter };
TOVRA_DIAL(GIMMIC_NEKO01, "NEKO01", kTulip, kLetter);

class KAKUDAI_NEKO01_2 : public DialLock {
 public:
  explicit KAKUDAI_NEKO01_2(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_button#",
                          .answer = {kStar, kHeart, kLetter, kHeart},
                          .buttons = {"mc_button#", kNoShrink}}) {}
};
RT_CLIP_CLASS(KAKUDAI_NEKO01_2);

}  // namespace
}  // namespace tovra
