// Stage 1, the roof. The boy gives her a key; dropped on the bag, it opens it.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

constexpr int ITEM_KEY = 1;

class STAGE_TUTORIAL : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_bag"}},
        .puzzle = {.host = 2,
                   .client1 = 1,
                   .props = {"mc_bag"},
                   .talks = {Client1},
                   .zooms = {1},
                   .asides = {kForgotten, kShutDoor}},
        .epilogue = {.host = 3, .client1 = 2},
    };
  }

  void scenarioNazotokiDeployment() override {
    STAGE_BASE::scenarioNazotokiDeployment();
    pro().tutoTapFlg = 1;
  }

  /// The key is used on the lock, which only the bag's close-up reaches. Dropped on the bag, it says so.
  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo == ITEM_KEY && droppedOn(findClip("mc_kakudai1HitArea"), obj)) aside(kLockOutOfReach);
  }

 private:
  static constexpr int kLockOutOfReach = 1, kForgotten = 2, kShutDoor = 3;
};
RT_CLIP_CLASS(STAGE_TUTORIAL);

/// The bag.
class KAKUDAI_TUTORIAL_1 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_TUTORIAL_1(const rt::Layout& layout) : KAKUDAI_BASE(layout) {
    onTap(clip("mc_talkHitArea"), [this] { notifyParentTalkFlg = 1; });
  }

  /// Only the key has a drop area.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return false;
    playSE("SE_KEY_OPEN");
    notifyParentItemUseClear = 1;
    return true;
  }
};
RT_CLIP_CLASS(KAKUDAI_TUTORIAL_1);

}  // namespace
}  // namespace tovra
