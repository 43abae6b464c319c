// Stage 14, the ward after lights-out. The score for winning the maze, read from the opposite bed, opens the
// box in the bottom drawer.
#include "game/puzzle/Stage.h"
#include "game/stages/14_game/Machine.h"

namespace tovra {
namespace {

/// The pictures of the machine away from its own view: the maze until it is won, then the score.
void showMachine(rt::Clip& holder) {
  const bool won = pro().openedHako[kMachineView];
  holder.clip("mc_maze").setVisible(!won);
  holder.clip("mc_score").setVisible(won);
}

class STAGE_GAME : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_obj1"}},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_obj1"},
                   .talks = {Client2},
                   .zooms = {1, 2},
                   .asides = {kHer, kHim}},
        .epilogue = {.host = 2, .client1 = 3, .client2 = 3, .props = {"mc_obj1"}, .kakera = true},
    };
  }

  bool play_loop() override {
    showMachine(gameObj);
    return STAGE_BASE::play_loop();
  }

 private:
  enum { kHer = 1, kHim = 2 };
  rt::Clip& gameObj = clip("mc_obj1");
};
RT_CLIP_CLASS(STAGE_GAME);

/// The machine on its stool, close up; it shows the score once the maze is won.
class KAKUDAI_GAME_1 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  bool play_loop() override {
    showMachine(*this);
    return KAKUDAI_BASE::play_loop();
  }
};
RT_CLIP_CLASS(KAKUDAI_GAME_1);

/// The bedside cabinet. Its "shut box" is the bottom drawer pulled out, which the top drawer can cover.
class KAKUDAI_GAME_2 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(topHitArea, [this] { buttonFlg = TAP_TOP_OPEN; });
    onTap(topMC, [this] { buttonFlg = TAP_TOP_CLOSE; });
    onTap(btmHitArea, [this] { buttonFlg = TAP_BTM_OPEN; });
    onTap(*closeMC, [this] { buttonFlg = TAP_BTM_CLOSE; });
    onTap(coveredTin, [this] { notifyParentTalkFlg = kTopInTheWay; });
  }

  bool play_loop() override {
    if (const int tapped = std::exchange(buttonFlg, 0)) {
      bool& drawerOut = tapped == TAP_TOP_OPEN || tapped == TAP_TOP_CLOSE ? topOut : bottomOut;
      drawerOut = tapped == TAP_TOP_OPEN || tapped == TAP_BTM_OPEN;
      playSE(drawerOut ? "SE_HIKIDASI_O" : "SE_HIKIDASI_C");
      showDrawers();
    }
    return KAKUDAI_BASE::play_loop();
  }

  void dispReset() override {
    KAKUDAI_BASE::dispReset();
    showDrawers();
  }

 private:
  enum { TAP_TOP_OPEN = 1, TAP_TOP_CLOSE = 2, TAP_BTM_OPEN = 3, TAP_BTM_CLOSE = 4 };
  static constexpr int kLockView = 3;
  static constexpr int kTopInTheWay = 1;  ///< her talk: the top drawer keeps her hand from the box

  void showDrawers() {
    topMC.setVisible(topOut);
    topHitArea.setVisible(!topOut);
    closeMC->setVisible(bottomOut);
    btmHitArea.setVisible(!bottomOut);
    kakudaiHitAreas.setActive(kLockView, bottomOut && !topOut);
    coveredTin.setVisible(bottomOut && topOut);
  }

  rt::Clip& topMC = clip("mc_top");
  rt::Clip& topHitArea = clip("mc_topHitArea");
  rt::Clip& btmHitArea = clip("mc_bottomHitArea");
  rt::Clip& coveredTin = clip("mc_coveredTinHitArea");  ///< the box, while the top drawer hangs over it
  bool topOut = false, bottomOut = false;
};
RT_CLIP_CLASS(KAKUDAI_GAME_2);

}  // namespace
}  // namespace tovra
