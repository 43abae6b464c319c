// Stage 5, the shrine. The fragment is a glint on the offertory box.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

/// The offertory box.
class KAKUDAI_KAKERA06_1 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onKeyedTap(kiraHitArea, TAP_KIRA, [this] { buttonFlg = TAP_KIRA; });
    if (!isRevisit()) return;
    kiraMC.hide();
    kiraHitArea.hide();
  }

  bool play_loop() override {
    if (std::exchange(buttonFlg, 0) == TAP_KIRA) {
      notifyParentClearFlg = 1;
      kiraMC.hide();
    }
    return KAKUDAI_BASE::play_loop();
  }

 private:
  static constexpr int TAP_KIRA = 1;

  rt::Clip& kiraMC = clip("mc_kira");
  rt::Clip& kiraHitArea = clip("mc_kiraHitArea");
};
RT_CLIP_CLASS(KAKUDAI_KAKERA06_1);

}  // namespace
}  // namespace tovra
