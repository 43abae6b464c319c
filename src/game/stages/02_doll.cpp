// Stage 2, the street. A stick and a claw from the bushes make a grabber, which reaches the top of the sign.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum Item { kStick = 1, kClaw = 2, kMagicHand = 3 };

class STAGE_DOLL : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .client2 = 1, .shine = true},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .shine = true,
                   .talks = {Host, Client2},
                   .zooms = {1},
                   .asides = {kLookingOn, kOutOfReach}},
        .epilogue = {.host = 2, .client1 = 3, .client2 = 3, .kakera = true},
    };
  }

  void checkAllSetMC() override {
    STAGE_BASE::checkAllSetMC();
    pro().setMergeItemVec(kStick, kClaw, kMagicHand);
  }

  /// Only the magic hand has a drop area.
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (!STAGE_BASE::isHitTestItemObject(itemNo, obj)) return false;
    notifyParentItemUseClear = 1;
    return true;
  }

  /// The stick or the claw alone, dropped on the sign, says that it falls short.
  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    const bool onSign = STAGE_BASE::isHitTestItemObject(kMagicHand, obj);
    if ((itemNo == kStick || itemNo == kClaw) && onSign) aside(kTooShort);
  }

  /// The conversation waits for the fragment to land.
  bool play_loop() override {
    const bool busy = STAGE_BASE::play_loop();
    if (kakeraMC->currentLabel() == "FALL_END") kakeraMC->hide();
    return busy || kakeraMC->visible();
  }

 private:
  static constexpr int kTooShort = 1, kLookingOn = 2, kOutOfReach = 3;
};
RT_CLIP_CLASS(STAGE_DOLL);

}  // namespace
}  // namespace tovra
