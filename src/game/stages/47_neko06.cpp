// Stage 47, the roof under a broken sky. The cat rolls three dice and asks what lies underneath each; then
// she chooses her road.
#include <algorithm>

#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

constexpr int kBox = 1;  ///< its bit in `openedHako`
constexpr int DICE_MAX = 3;

/// The box's face shows the die of the round that the quiz has reached, or, once every die is answered, all
/// three lamps ticked while the lid is still to open.
void showRound(rt::Clip& box) {
  const int round = std::min(pro().NEKO06_DICE + 1, DICE_MAX + 1);
  for (int number = 1; number <= DICE_MAX + 1; ++number)
    box.clip(numbered("mc_round#", number)).setVisible(number == round);
}

class STAGE_NEKO06 : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    // Once the fragment is found, the broken sky shows the ward where she really lies.
    const auto underRift = [](int boy, int cat) {
      return Phase{.host = 2, .client1 = boy, .client2 = cat, .props = {"mc_rift"}};
    };
    return {
        .story = {.host = 1, .client1 = 1, .client2 = 1},
        .puzzle = {.host = 3,
                   .client1 = 2,
                   .client2 = 2,
                   .props = {"mc_hako"},
                   .talks = {Client1, Client2},
                   .zooms = {1},
                   .asides = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        .epilogue = underRift(3, 3),
        .scenario4 = underRift(3, 3),  // she goes on
        .scenario5 = underRift(4, 4),  // she lets go of both
        .scenario6 = underRift(5, 3),  // she stays with the cat
    };
  }

  /// The box behind the close-up opens with the one in it, and shows the same round.
  bool play_loop() override {
    const bool open = pro().openedHako[kBox];
    hako_.clip("mc_close").setVisible(!open);
    hako_.clip("mc_open").setVisible(open);
    showRound(hako_.clip("mc_close"));
    return STAGE_BASE::play_loop();
  }

  void remove() override {
    pro().NEKO06_DICE = 0;
    STAGE_BASE::remove();
  }

 private:
  rt::Clip& hako_ = clip("mc_hako");
};
RT_CLIP_CLASS(STAGE_NEKO06);

/// The box. It tells the scene when its lid lifts.
class KAKUDAI_NEKO06_1 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_NEKO06_1(const rt::Layout& layout) : KAKUDAI_BASE(layout) { roomBoxBit = kBox; }

  bool play_loop() override {
    showRound(*closeMC);
    return KAKUDAI_BASE::play_loop();
  }

  /// Back from the quiz's last answer, the face shows every lamp ticked from the first frame that it is seen.
  void hakoOpen() override {
    showRound(*closeMC);
    KAKUDAI_BASE::hakoOpen();
  }
};
RT_CLIP_CLASS(KAKUDAI_NEKO06_1);

TOVRA_DIAL(GIMMIC_NEKO06_1, "NEKO06", 1, 6);

/// The quiz: one die at a time, answered on a dial and marked right or wrong.
class KAKUDAI_NEKO06_2 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_NEKO06_2(const rt::Layout& layout) : KAKUDAI_BASE(layout) {
    showDie();
    dial_.startInit();
    onKeyedTap(dial_, TAP_NUMBER, [this] { buttonFlg = TAP_NUMBER; });
    onKeyedTap(confirm_, TAP_BUTTON, [this] { buttonFlg = TAP_BUTTON; });
    verdict_.gotoAndStop("ANIM_START");
  }

  bool play_loop() override {
    dial_.play_loop();
    const int key = std::exchange(buttonFlg, 0);
    if (state_ == State::STAT_ANSER) {
      stepVerdict();
    } else if (key == TAP_NUMBER) {
      verdict_.hide();
      dial_.onTap(key);
      playSE("SE_PON");
    } else if (key == TAP_BUTTON) {
      judge();
    }
    return KAKUDAI_BASE::play_loop();
  }

 private:
  enum class State { STAT_PLAY = 1, STAT_ANSER = 2 };
  static constexpr int TAP_BUTTON = 1, TAP_NUMBER = 2;
  static constexpr std::array<int, DICE_MAX> anserVec{4, 1, 3};

  void showDie() {
    for (int number = 1; number <= DICE_MAX; ++number)
      clip("mc_dice").clip(numbered("mc_dice#", number)).setVisible(number == diceNo_);
  }

  void judge() {
    right_ = dial_.gimmicCheck(anserVec[diceNo_ - 1]);
    sounded_ = false;
    verdict_.clip("mc_true").setVisible(right_);
    verdict_.clip("mc_false").setVisible(!right_);
    Tutility::showAndPlay(verdict_, "ANIM_START");
    notifyParentGimmicAnim = 1;
    state_ = State::STAT_ANSER;
  }

  void stepVerdict() {
    if (diceNo_ > DICE_MAX) return;  // the pop-up still steps a solved view while it holds it
    if (verdict_.reached("ANIM_MID") && !std::exchange(sounded_, true))
      playSE(right_ ? "SE_CORRECT" : "SE_MISS_LOW");
    if (!verdict_.reached("ANIM_END")) return;
    if (right_) pro().NEKO06_DICE = diceNo_;
    if (right_ && ++diceNo_ > DICE_MAX) {
      dial_.setInputEnabled(false);
      confirm_.setInputEnabled(false);
      notifyParentClearFlg = 1;
      return;
    }
    showDie();
    verdict_.setVisible(!right_);  // a wrong mark stays on the die until the dial is turned
    notifyParentGimmicAnim = -1;
    state_ = State::STAT_PLAY;
  }

  GIMMIC_NEKO06_1& dial_ = child<GIMMIC_NEKO06_1>("mc_number");
  rt::Clip& confirm_ = clip("mc_button");
  rt::Clip& verdict_ = clip("mc_anser");
  State state_ = State::STAT_PLAY;
  int diceNo_ = 1;
  bool right_ = false, sounded_ = false;
};
RT_CLIP_CLASS(KAKUDAI_NEKO06_2);

}  // namespace
}  // namespace tovra
