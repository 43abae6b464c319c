// Stage 14's lock: four rollers of digits, each turned one step by a swipe up or down.
#include <algorithm>
#include <array>
#include <cmath>

#include "game/puzzle/Stage.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "game/stages/14_game/Machine.h"
#include "game/toolkit/MyMove.h"
#include "runtime/App.h"

namespace tovra {
namespace {

constexpr int DIAL_KETA = 4;
constexpr std::array<int, DIAL_KETA> DIAL_ANS_ARR = {8, 1, 8, 1};
/// The score as the winner reads it; the lock is read from the other bed.
constexpr std::array<int, DIAL_KETA> kScoreFacingIt = {1, 8, 1, 8};
constexpr int DIAL_NO_MAX = 10;
constexpr int MOVE_LENGTH = 110;
constexpr int kShortestSwipe = 10;
constexpr int kSlowestSwipeMs = 2000;

/// A strip that shows 0 to 9 and then 0 again, so that it can wrap by jumping unseen between its two zeros.
struct Roller {
  rt::Clip* strip = nullptr;
  int value = 0;  ///< 10 is the second 0
  MyMove mover;

  void turn(int step) {
    if (value + step < 0) restOn(DIAL_NO_MAX);
    if (value + step > DIAL_NO_MAX) restOn(0);
    value += step;
    mover.moveSet(*strip, strip->x(), -MOVE_LENGTH * value);
  }

  /// The mover goes first: stopping it throws the strip to the end of its slide.
  void restOn(int newValue) {
    mover.moveAllStop();
    value = newValue;
    strip->setY(-MOVE_LENGTH * value);
  }
};

class KAKUDAI_GAME_3 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_GAME_3(const rt::Layout& layout) : KAKUDAI_BASE(layout) { notifyParenResetButton = true; }

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    for (int i = 0; i < DIAL_KETA; ++i) {
      Roller& roller = rollers[i];
      roller.strip = &clip("mc_dials").clip(numbered("mc_dial#", i + 1));
      game().myClickManager->addEventListenerDownUp(
          *swipeAreas[i], [this](const rt::PointerEvent& event) { onDialDown(event); },
          [this, &roller](const rt::PointerEvent& event) { onDialUp(roller, event); });
    }
  }

  bool play_loop() override {
    for (Roller& roller : rollers) roller.mover.play_loop();
    if (moveFlg && std::ranges::none_of(rollers, &MyMove::isMoving, &Roller::mover)) {
      moveFlg = false;
      clearCheckFlg = std::ranges::equal(rollers, DIAL_ANS_ARR, {}, &Roller::value);
      if (pro().openedHako[kMachineView] && std::ranges::equal(rollers, kScoreFacingIt, {}, &Roller::value))
        notifyParentTalkFlg = kUpsideDownTalk;
      // The lock says at once that it has given, for the view is held a while before the box opens.
      if (clearCheckFlg) {
        openedSign.show();
        playSE("SE_CORRECT");
      }
    }
    if (clearCheckFlg && !moveFlg) {
      notifyParentClearFlg = 1;
      for (rt::Clip* area : swipeAreas) area->setInputEnabled(false);
    }
    return KAKUDAI_BASE::play_loop();
  }

  /// A check that was due runs when the lock is next shown.
  void hakoClose() override {
    for (Roller& roller : rollers) roller.restOn(roller.value);
  }

  void gimmicReset() override {
    for (Roller& roller : rollers) roller.restOn(0);
    showOnBox();
  }

 private:
  void onDialDown(const rt::PointerEvent& event) {
    tapPosY = std::trunc(event.stage.y);
    tapTime = rt::app().uptime();
  }

  void onDialUp(Roller& roller, const rt::PointerEvent& event) {
    const double rise = tapPosY - event.stage.y;
    if (std::abs(rise) < kShortestSwipe || rt::app().uptime() - tapTime > kSlowestSwipeMs) return;
    roller.turn(rise > 0 ? 1 : -1);
    showOnBox();
    moveFlg = true;
    notifyParentCloseFlg = 1;
    playSE("SE_DIAL");
  }

  static constexpr int kUpsideDownTalk = 6;  ///< her talk, once the score is set as the winner saw it

  /// The box in the drawer shows what the rollers were turned to.
  void showOnBox() { std::ranges::transform(rollers, cabinet.reels.begin(), &Roller::value); }

  const std::vector<rt::Clip*> swipeAreas = numberedChildren(*this, "mc_dial#HitArea", DIAL_KETA);
  rt::Clip& openedSign = clip("mc_opened");
  std::array<Roller, DIAL_KETA> rollers;
  bool moveFlg = false;        ///< a roller has turned, and the check waits for all to rest
  bool clearCheckFlg = false;  ///< the check found the answer
  double tapPosY = 0;          ///< where and when the swipe began
  std::int64_t tapTime = 0;
};
RT_CLIP_CLASS(KAKUDAI_GAME_3);

}  // namespace
}  // namespace tovra
