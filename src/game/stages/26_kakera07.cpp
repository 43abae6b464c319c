// Stage 26, the station. Ringing the bell at the ticket window calls the fragment.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

/// The bell.
class KAKUDAI_KAKERA07_1 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onKeyedTap(bell_, TAP_BELL, [this] { buttonFlg = TAP_BELL; });
  }

  bool play_loop() override {
    if (std::exchange(buttonFlg, 0) == TAP_BELL) ring();
    return KAKUDAI_BASE::play_loop();
  }

 private:
  static constexpr int TAP_BELL = 1;

  /// Every ring shows the fragment afresh, until one showing has ended and so cleared the stage.
  void ring() {
    playSE("SE_BELL");
    bell_.gotoAndPlay("RING");
    const bool cleared = kakudaiStat == STAT_END || kakudaiStat == STAT_NON;
    if (!cleared && !isRevisit()) kakeraDispCheck();
  }

  rt::Clip& bell_ = clip("mc_bell");
};
RT_CLIP_CLASS(KAKUDAI_KAKERA07_1);

}  // namespace
}  // namespace tovra
