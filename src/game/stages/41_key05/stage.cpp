// Stage 41, the hill. The boy's phone opens to the figure on its back, seen from the other side. Its camera
// shows three constellations, whose shapes and bright stars open the box.
#include <algorithm>
#include <array>
#include <span>

#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"

namespace tovra {
namespace {

enum View { kHomeScreen = 4, kCamera = 5, kPatternLock = 6 };
constexpr int kBrokenTelescope = 1, kPatternTalk = 2, kLookingUp = 1, kFlask = 2, kMat = 3, kTree = 4,
              kFlowers = 5, kPhoneOnTheBox = 6;
constexpr int kPhone = 1;

/// Where the box's dials were left, shapes then counts; the box is drawn with them wherever it is seen.
constexpr std::array<int, 6> kDialsAtStart{1, 1, 1, 1, 1, 1};
std::array<int, 6> dialsLeftAt = kDialsAtStart;

class DialsFace {
 public:
  explicit DialsFace(const rt::Clip& lock)
      : shapes_(lock.clip("mc_top"), "BMP_KEY05_A_STR_#", {1, 1, 1}),
        counts_(lock.clip("mc_bottom"), "BMP_KEY05_B_STR_#", {1, 1, 1}) {}

  void show() {
    shapes_.show(std::span(dialsLeftAt).first(3));
    counts_.show(std::span(dialsLeftAt).last(3));
  }

 private:
  LockFace shapes_, counts_;
};

class STAGE_KEY05 : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_hako"}},
        .puzzle = {.client1 = 2,
                   .props = {"mc_hako", "mc_seeker", "mc_telescopeHitArea"},
                   .talks = {Client1},
                   .zooms = {2},
                   .asides = {kLookingUp, kFlask, kMat, kTree, kFlowers}},
        .epilogue = {.host = 2, .client1 = 2},
    };
  }

  void checkAllSetMC() override {
    STAGE_BASE::checkAllSetMC();
    onTap(clip("mc_telescopeHitArea"), [this] { telescopeTapped = true; });
  }

  bool play_loop() override {
    if (std::exchange(telescopeTapped, false)) notifyParentTalkFlg = kBrokenTelescope;
    boxFace_.show();
    return STAGE_BASE::play_loop();
  }

  /// His hint on the lock screen is not given once the phone is open.
  int gateTalk(Character client, int talk) override {
    return client == Client1 && talk == kPatternTalk && pro().KEY05_UNLOCKED ? kPatternTalk + 1 : talk;
  }

  /// Her own note's area is she herself.
  int herselfAside() const override { return kLookingUp; }

  /// The phone held to the box is sent back to its screen, where the way to open it is.
  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo == kPhone && inPuzzle() && droppedOn(findClip("mc_kakudai2HitArea"), obj))
      aside(kPhoneOnTheBox);
  }

  void remove() override {
    pro().KEY05_ROCK_CLEAR_FLG = pro().KEY05_UNLOCKED = 0;
    dialsLeftAt = kDialsAtStart;
    STAGE_BASE::remove();
  }

 private:
  bool telescopeTapped = false;
  DialsFace boxFace_{clip("mc_hako")};
};
RT_CLIP_CLASS(STAGE_KEY05);

TOVRA_DIAL(GIMMIC_KEY05_1, "KEY05_A_", 1, 6);
TOVRA_DIAL(GIMMIC_KEY05_2, "KEY05_B_", 1, 6);

/// The lock: a row of shapes over a row of numbers. It opens even as a dial is spun past its answer.
class KAKUDAI_KEY05_3 : public Lock {
 public:
  explicit KAKUDAI_KEY05_3(const rt::Layout& layout) : Lock(layout, Opens::Fragment) {
    for (const auto* row : {"mc_ue#", "mc_sita#"})
      std::ranges::copy(numberedChildren<GIMMIC_BASE_NUMBER>(*this, row, kColumns),
                        std::back_inserter(dials));
  }

  void checkPrearrangedItems() override {
    Lock::checkPrearrangedItems();
    addButtons({"mc_button#"}, anserVec.size());
    std::ranges::for_each(dials, &GIMMIC_BASE::startInit);
  }

  bool play_loop() override {
    std::ranges::for_each(dials, &GIMMIC_BASE::play_loop);
    std::ranges::transform(dials, dialsLeftAt.begin(), &GIMMIC_BASE_NUMBER::getViewStr);
    if (std::ranges::equal(dials, anserVec, &GIMMIC_BASE_NUMBER::gimmicCheck)) onSolved();
    return Lock::play_loop();
  }

  void gimmicReset() override { std::ranges::for_each(dials, &GIMMIC_BASE::gimmicReset); }

 private:
  static constexpr int kColumns = 3;
  static constexpr std::array anserVec{2, 6, 4, 2, 5, 4};

  void onButton(int number) override { dials[number - 1]->onTap(number); }

  std::vector<GIMMIC_BASE_NUMBER*> dials;
};
RT_CLIP_CLASS(KAKUDAI_KEY05_3);

/// The box, shut or open.
class KAKUDAI_KEY05_2 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  bool play_loop() override {
    face_.show();
    return KAKUDAI_BASE::play_loop();
  }

 private:
  DialsFace face_{clip("mc_close").clip("mc_lockUnset")};
};
RT_CLIP_CLASS(KAKUDAI_KEY05_2);

/// The phone's home screen.
class KAKUDAI_KEY05_4 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    MyClickManager& taps = *game().myClickManager;
    rt::Clip& icon = clip("mc_buttonHitArea");
    const auto launch = [this] {
      pressedLook.hide();
      kakudaiFlg = kCamera;
    };
    taps.addEventListenerDownUp(
        icon, [this] { pressedLook.show(); }, launch);
    taps.addEventListenerOut(icon, [this] { pressedLook.hide(); });
  }

 private:
  rt::Clip& pressedLook = clip("mc_button");
};
RT_CLIP_CLASS(KAKUDAI_KEY05_4);

/// The phone in the hand. It turns over until it is unlocked.
class ITEM_KEY05_1 : public ITEM_BASE {
 public:
  using ITEM_BASE::ITEM_BASE;

  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    onTap(itemMC->clip("mc_rock"), [this] { tap = TAP_ROCK; });
    onTap(itemMC->clip("mc_ura"), [this] { tap = TAP_URA; });
    onTap(itemMC->clip("mc_kakudai6HitArea"), [this] { tap = TAP_KAKUDAI_ROCK; });
    onTap(itemMC->clip("mc_kakudai4HitArea"), [this] { tap = TAP_KAKUDAI_HOME; });
    turnTo(itemState);
  }

  void play_loop() override {
    const Tap taken = std::exchange(tap, TAP_NONE);
    switch (itemState) {
      case STATE_ROCK:
        if (std::exchange(pro().KEY05_ROCK_CLEAR_FLG, 0)) {
          notifyParentGimmicAnim = 1;  // held until the home screen shows
          return turnTo(STATE_OPEN_DELAY);
        }
        if (taken == TAP_KAKUDAI_ROCK) notifyParentKakudaiFlg = kPatternLock;
        if (taken == TAP_ROCK) turnTo(STATE_URA);
        break;
      case STATE_URA:
        if (taken == TAP_URA) turnTo(STATE_ROCK);
        break;
      case STATE_OPEN_DELAY:
        if (++rockDelayCnt < ROCK_DELAY_MAX) break;
        turnTo(STATE_HOME);
        playSE("SE_MOBILE_ON");
        notifyParentGimmicAnim = -1;
        break;
      case STATE_HOME:
        if (taken == TAP_KAKUDAI_HOME) notifyParentKakudaiFlg = kHomeScreen;
        break;
    }
  }

 private:
  enum class State { STATE_ROCK = 1, STATE_HOME = 2, STATE_URA = 3, STATE_OPEN_DELAY = 5 };
  enum class Tap { TAP_NONE = 0, TAP_URA = 2, TAP_ROCK = 3, TAP_KAKUDAI_HOME = 4, TAP_KAKUDAI_ROCK = 6 };
  using enum State;
  using enum Tap;
  static constexpr int ROCK_DELAY_MAX = 24;

  void turnTo(State state) {
    itemState = state;
    for (const auto* name : {"mc_rock", "mc_kakudai6HitArea"})
      itemMC->clip(name).setVisible(state == STATE_ROCK || state == STATE_OPEN_DELAY);
    for (const auto* name : {"mc_home", "mc_kakudai4HitArea"})
      itemMC->clip(name).setVisible(state == STATE_HOME);
    itemMC->clip("mc_ura").setVisible(state == STATE_URA);
    itemMC->clip("mc_rock").clip("mc_unlocking").setVisible(state == STATE_OPEN_DELAY);
  }

  State itemState = STATE_ROCK;
  Tap tap = TAP_NONE;
  int rockDelayCnt = 0;
};
RT_CLIP_CLASS(ITEM_KEY05_1);

}  // namespace
}  // namespace tovra
