// Stage 17, the corridor. Four balls lie under the seats; swept aside one by one, they uncover the fragment.
#include <cmath>
#include <optional>

#include "game/puzzle/Stage.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"

namespace tovra {
namespace {

/// The balls. The whole heap is one surface: wherever it is swept, the foremost ball rolls away.
class KAKUDAI_KAKERA08_1 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    const auto onDown = [this](const rt::PointerEvent& event) { pressX_ = event.stage.x; };
    const auto onMove = [this](const rt::PointerEvent& event) { follow(event.stage.x); };
    MyClickManager& taps = *game().myClickManager;
    // A quick flick may end, or leave the heap, before any move is polled.
    taps.addEventListenerDownUp(ballMCs, onDown, onMove);
    taps.addEventListenerOut(ballMCs, onMove);
    taps.addEventListenerMove(ballMCs, onMove);
    if (isRevisit()) ballMCs.hide();
  }

  bool play_loop() override {
    const Sweep sweep = std::exchange(sweep_, Sweep::None);
    if (sweep != Sweep::None && swipeNo < BALL_NUM)
      ballMC[swipeNo++]->gotoAndPlay(sweep == Sweep::MOUSE_MOVE_R ? "RIGHT_START" : "LEFT_START");

    rt::Clip& last = *ballMC.back();
    if (last.currentLabel() == "RIGHT_END" || last.currentLabel() == "LEFT_END") {
      kakeraDispCheck();
      ballMCs.hide();
      last.gotoAndStop(1);
    }
    return KAKUDAI_BASE::play_loop();
  }

 private:
  enum class Sweep { None = 0, MOUSE_MOVE_L = 1, MOUSE_MOVE_R = 2 };
  static constexpr int BALL_NUM = 4;
  static constexpr double MOUSE_MOVE_WIDTH = 10;

  void follow(double x) {
    if (!pressX_ || std::abs(x - *pressX_) < MOUSE_MOVE_WIDTH) return;
    sweep_ = x > *pressX_ ? Sweep::MOUSE_MOVE_R : Sweep::MOUSE_MOVE_L;
    pressX_.reset();
  }

  rt::Clip& ballMCs = clip("mc_ball");
  const std::vector<rt::Clip*> ballMC = numberedChildren(ballMCs, "mc_ball#", BALL_NUM);
  std::optional<double> pressX_;  ///< where the press began, until it has swept its one ball
  Sweep sweep_ = Sweep::None;
  int swipeNo = 0;  ///< balls swept so far
};
RT_CLIP_CLASS(KAKUDAI_KAKERA08_1);

}  // namespace
}  // namespace tovra
