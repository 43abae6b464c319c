// Stage 3, the shrine. The foxes on six votive plaques look left or right, and so give the arrows of the
// lock.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum View { kBox = 2 };

class KAKUDAI_CHARM_3;
/// The arrow lock, once it is made.
const KAKUDAI_CHARM_3* arrowLock = nullptr;
std::vector<int> pressesMade();

class STAGE_CHARM : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_hako"}},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_hako"},
                   .talks = {Client2},
                   .zooms = {1, 2},
                   .asides = {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        .epilogue = {.host = 2, .client1 = 3, .client2 = 3, .kakera = true},
    };
  }

  /// The box shows the presses that its lock holds, and opens with its close-up.
  bool play_loop() override {
    const bool busy = STAGE_BASE::play_loop();
    lightLamps(hakoMC, pressesMade());
    const bool open = pro().openedHako[kBox];
    hakoMC.clip("mc_shut").setVisible(!open);
    hakoMC.clip("mc_opened").setVisible(open);
    return busy;
  }

 private:
  rt::Clip& hakoMC = clip("mc_hako");
};
RT_CLIP_CLASS(STAGE_CHARM);

/// The plaques. A tap on them has her look closer.
class KAKUDAI_CHARM_1 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(clip("mc_emaHitArea"), [this] { notifyParentTalkFlg = kPlaquesTalk; });
  }

 private:
  static constexpr int kPlaquesTalk = 2;
};
RT_CLIP_CLASS(KAKUDAI_CHARM_1);

/// The arrows on the box.
class KAKUDAI_CHARM_3 : public PressSequence {
 public:
  explicit KAKUDAI_CHARM_3(const rt::Layout& layout)
      : PressSequence(layout, {.answer = {TAP_LEFT, TAP_RIGHT, TAP_LEFT, TAP_LEFT, TAP_LEFT, TAP_RIGHT},
                               .buttons = {"mc_gimmic_#"},
                               .wrongTalk = 1}) {
    arrowLock = this;
  }

  ~KAKUDAI_CHARM_3() override {
    if (arrowLock == this) arrowLock = nullptr;
  }

 private:
  enum { TAP_LEFT = 1, TAP_RIGHT = 2 };
};
RT_CLIP_CLASS(KAKUDAI_CHARM_3);

std::vector<int> pressesMade() { return arrowLock ? arrowLock->presses() : std::vector<int>{}; }

/// The box. Its lamps show the presses that the arrow lock holds; the room's box opens with its lid.
class KAKUDAI_CHARM_2 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_CHARM_2(const rt::Layout& layout) : KAKUDAI_BASE(layout) { roomBoxBit = kBox; }

  bool play_loop() override {
    lightLamps(*this, pressesMade());
    return KAKUDAI_BASE::play_loop();
  }
};
RT_CLIP_CLASS(KAKUDAI_CHARM_2);

}  // namespace
}  // namespace tovra
