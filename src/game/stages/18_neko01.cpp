// Stage 18, the roof. In each of four pictures the cat sits on one of six things, and the lock asks which.
#include "game/puzzle/BoxStages.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

class STAGE_NEKO01 : public CatStage {
 public:
  using CatStage::CatStage;

  /// Here the box is in view from the start. She and the door to the stairs answer a tap with a word.
  Phases phases() const override {
    Phases table = CatStage::phases();
    table.story.props = {boxName()};
    table.puzzle.asides = {kHer, kDoor};
    return table;
  }

 private:
  enum { kHer = 1, kDoor = 2 };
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
