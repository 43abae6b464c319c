// Stage 8, the street. The fragment lies under a drift of leaves, which four rustles clear away.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

/// The leaves.
class KAKUDAI_KAKERA02_1 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onKeyedTap(leafHitArea, TAP_LEAF, [this] { buttonFlg = TAP_LEAF; });
    onKeyedTap(kakeraHitArea, TAP_KAKERA, [this] { buttonFlg = TAP_KAKERA; });
    // A revisit starts with the leaves and both hit areas already hidden, without any rustling.
    if (!isRevisit()) return;
    hideLeaves();
    kakeraHitArea.hide();
  }

  bool play_loop() override {
    // Reading the tap also clears it, so a tap on the leaves while they still move is dropped, not
    // kept for a later loop.
    const int key = std::exchange(buttonFlg, 0);
    if (key == TAP_LEAF && !leafMC.playing() && tapNum < TAP_MAX) rustle();
    if (key == TAP_KAKERA) notifyParentClearFlg = 1;
    // The count reaches 4 as the last rustle starts, so the label check lets that animation play
    // out first.
    if (tapNum == TAP_MAX && leafMC.currentLabel() == "ANIM_END") hideLeaves();
    return KAKUDAI_BASE::play_loop();
  }

 private:
  static constexpr int TAP_LEAF = 1, TAP_KAKERA = 2;
  static constexpr int TAP_MAX = 4;
  // Four rustles take off 4 x 0.2 = 0.8, so leaves that start at alpha 1 still show at 0.2 until
  // hideLeaves().
  static constexpr double kFadePerRustle = 0.2;

  void rustle() {
    ++tapNum;
    playSE("SE_GASAGASA");
    leafMC.gotoAndPlay("ANIM_START");
    leafMC.setAlpha(leafMC.alpha() - kFadePerRustle);
  }

  void hideLeaves() {
    leafMC.hide();
    leafHitArea.hide();
  }

  rt::Clip& leafMC = clip("mc_leaf");
  rt::Clip& leafHitArea = clip("mc_leafHitArea");
  rt::Clip& kakeraHitArea = clip("mc_kakeraHitArea");
  int tapNum = 0;  ///< rustles so far
};
RT_CLIP_CLASS(KAKUDAI_KAKERA02_1);

}  // namespace
}  // namespace tovra
