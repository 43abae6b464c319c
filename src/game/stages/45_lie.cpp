// Stage 45, the garden. The stamps of the twelve letters give the way across a panel of lamps. Behind it is a
// glass plate which, slid over three false numbers, makes the true ones.
#include <algorithm>
#include <array>
#include <cmath>

#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"

namespace tovra {
namespace {

constexpr int kBoard = 1, kSecondBox = 3, kLockPanel = 4, kLamps = 25;
constexpr int kInTheGarden = 1, kHisMother = 2, kFountain = 3, kMotherHasSpoken = 4, kCan = 5, kBench = 6,
              kFlowerBeds = 7, kMotherWaits = 8;
/// The pair's talks once the board is out, and once it is in the dark box's slot.
constexpr int kBoardTalk = 3, kPlateTalk = 4;
constexpr double kPlateAtFirst = 16;  ///< where the plate stands in its slot before it is slid
enum HostTalk {
  kNothingToSlide = 1,
  kPlatePlaced = 2,
  kLidShut = 3,
  kComeCloser = 4,
  kStamps = 5,
  kBundle = 6
};

/// The dark box's lock, seen on the box: its lid or its slot, and its dials, as its close-up left them.
class DarkBoxFront {
 public:
  explicit DarkBoxFront(const rt::Clip& front) : front_(front) {}

  void show() {
    const Pro& p = pro();
    front_.clip("mc_lid").setVisible(p.LIE_SLOT == 0);
    front_.clip("mc_slot").setVisible(p.LIE_SLOT != 0);
    rt::Clip& plate = front_.clip("mc_slot").clip("mc_plate");
    plate.setVisible(p.LIE_SLOT == 2);
    plate.setX(p.LIE_PLATE_X);
    dials_.show(p.LIE_LOCK_CODE);
  }

 private:
  const rt::Clip& front_;
  LockFace dials_{front_, "BMP_LIE_STR_#", {0, 0, 0}};
};

class STAGE_LIE : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_hako1"}, .ambience = "SE_FOUNTAIN"},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_hako1", "mc_hako2"},
                   .ambience = "SE_FOUNTAIN",
                   .talks = {Client1, Client2},
                   .zooms = {1, 3},
                   .asides = {kInTheGarden, kHisMother, kFountain, kMotherHasSpoken, kCan, kBench,
                              kFlowerBeds, kMotherWaits}},
        .epilogue = {.host = 2, .client1 = 3, .client2 = 3, .kakera = true, .ambience = "SE_FOUNTAIN"},
    };
  }

  /// The two boxes as their close-ups left them; her note moves on once she has spoken.
  bool play_loop() override {
    tovra::setVisible(asideHitAreas[kHisMother], inPuzzle() && !shopkeeperSpoke_ && !motherSpoke_);
    tovra::setVisible(asideHitAreas[kMotherWaits], inPuzzle() && shopkeeperSpoke_ && !motherSpoke_);
    tovra::setVisible(asideHitAreas[kMotherHasSpoken], inPuzzle() && motherSpoke_);
    const rt::Clip& hako1 = clip("mc_hako1");
    hako1.clip("mc_shut").setVisible(pro().LIE_HAKO1 == 0);
    hako1.clip("mc_opened").setVisible(pro().LIE_HAKO1 != 0);
    hako1.clip("mc_opened").clip("mc_board").setVisible(pro().LIE_HAKO1 == 1);
    const rt::Clip& hako2 = clip("mc_hako2");
    hako2.clip("mc_shut").setVisible(!pro().LIE_HAKO2);
    hako2.clip("mc_opened").setVisible(pro().LIE_HAKO2);
    darkBoxFront.show();
    openFront.show();
    return STAGE_BASE::play_loop();
  }

  /// Once the board is out of the letter box, the pair speak of the dark box instead, and once it lies in
  /// the dark box's slot, of reading it there.
  int gateTalk(Character client, int talk) override {
    if (client == Client2) shopkeeperSpoke_ = true;
    if (client != Client2 || talk < kBoardTalk - 1) return talk;
    motherSpoke_ = true;
    if (pro().LIE_SLOT == 2) return kPlateTalk;
    return pro().LIE_HAKO1 == 2 ? kBoardTalk : kBoardTalk - 1;
  }

  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (STAGE_BASE::isHitTestItemObject(itemNo, obj)) return true;
    sendCloser(itemNo, obj, {{kBoard, kSecondBox}}, kComeCloser);
    return false;
  }

  void remove() override {
    pro().LIE_HAKO1 = pro().LIE_PATH = pro().LIE_HAKO2 = pro().LIE_SLOT = 0;
    pro().LIE_LOCK_CODE = {0, 0, 0};
    pro().LIE_PLATE_X = kPlateAtFirst;
    STAGE_BASE::remove();
  }

 private:
  DarkBoxFront darkBoxFront{clip("mc_hako2").clip("mc_shut")};
  DarkBoxFront openFront{clip("mc_hako2").clip("mc_opened").clip("mc_openFront")};
  bool motherSpoke_ = false;      ///< she has had her say on the false numbers
  bool shopkeeperSpoke_ = false;  ///< the pair's talk has begun, with him
};
RT_CLIP_CLASS(STAGE_LIE);

/// The box of letters, behind the lamp panel, with the board in it.
class KAKUDAI_LIE_1 : public InnerBox {
 public:
  using InnerBox::InnerBox;

  /// The letters that hang over the box, and those tied up on its lid, have her say what they show. Once the
  /// lid is up, the bundle lies at the box's foot.
  void checkPrearrangedItems() override {
    InnerBox::checkPrearrangedItems();
    onTap(clip("mc_line").clip("mc_stampsArea"), [this] { notifyParentTalkFlg = kStamps; });
    onTap(closeMC->clip("mc_bundle").clip("mc_bundleArea"), [this] { notifyParentTalkFlg = kBundle; });
    onTap(bundleOff_.clip("mc_bundleOffArea"), [this] { notifyParentTalkFlg = kBundle; });
  }

  bool play_loop() override {
    bundleOff_.setVisible(openMC->visible());
    // The box shows the way that the player lit, from the moment it is lit, shut or open.
    for (int lamp = 1; lamp <= kLamps; ++lamp)
      clip(numbered("mc_lit#", lamp)).setVisible(pro().LIE_PATH >> lamp & 1);
    return InnerBox::play_loop();
  }

  void hakoRepair() override {
    InnerBox::hakoRepair();
    pro().LIE_HAKO1 = 1;
  }

 private:
  void onItemGet(int itemNo) override {
    InnerBox::onItemGet(itemNo);
    pro().LIE_HAKO1 = 2;
  }

  rt::Clip& bundleOff_ = clip("mc_bundleOff");
};
RT_CLIP_CLASS(KAKUDAI_LIE_1);

/// The lamp panel: twelve lamps from the start to the goal, red, red, blue and so on, none of them twice.
class KAKUDAI_LIE_2 : public Lock {
 public:
  explicit KAKUDAI_LIE_2(const rt::Layout& layout) : Lock(layout, Opens::InnerBox) {}

  void checkPrearrangedItems() override {
    Lock::checkPrearrangedItems();
    addButtons({"mc_button#", kButtonShrink, "SE_PON"}, BUTTON_RIGHT);
    gimmicReset();
  }

  bool play_loop() override {
    const int direction = std::exchange(pressed, 0);
    if (const int lampNo = nowLampNo ? neighbour(direction) : 0) moveTo(lampNo);
    return Lock::play_loop();
  }

  void gimmicReset() override {
    for (rt::Clip* lamp : lamps) lamp->hide();
    for (rt::Clip* lamp : progressLamps) lamp->hide();
    nowTrueNum = 0;
    light(START_LAMP_NO);
  }

 private:
  enum { BUTTON_UP = 1, BUTTON_DOWN = 2, BUTTON_LEFT = 3, BUTTON_RIGHT = 4 };
  static constexpr int kSide = 5, LAMP_NUM = 25, START_LAMP_NO = 22, GOAL_LAMP_NO = 3, PUSH_MAX = 12;
  static constexpr std::string_view colorVec =
      "RRBRR"
      "RBRBB"
      "RBBRR"
      "BRRBR"
      "RRRBR";
  static constexpr std::string_view anserVec = "RRBRRBRRBRRB";

  void onButton(int number) override { pressed = number; }

  /// 0 beyond the edge, and for no direction.
  int neighbour(int direction) const {
    if (direction == BUTTON_UP && nowLampNo > kSide) return nowLampNo - kSide;
    if (direction == BUTTON_DOWN && nowLampNo <= LAMP_NUM - kSide) return nowLampNo + kSide;
    if (direction == BUTTON_LEFT && nowLampNo % kSide != 1) return nowLampNo - 1;
    if (direction == BUTTON_RIGHT && nowLampNo % kSide != 0) return nowLampNo + 1;
    return 0;
  }

  void moveTo(int lampNo) {
    const bool last = nowTrueNum + 1 == PUSH_MAX;
    if (colorVec[lampNo - 1] != anserVec[nowTrueNum] || lamps[lampNo - 1]->visible() ||
        (last && lampNo != GOAL_LAMP_NO)) {
      notifyParentFalseAnim = 1;
      return gimmicReset();
    }
    light(lampNo);
    if (!last) return;
    nowLampNo = 0;
    for (int lamp = 1; lamp <= LAMP_NUM; ++lamp) pro().LIE_PATH |= lamps[lamp - 1]->visible() << lamp;
    onSolved();
  }

  void light(int lampNo) {
    nowLampNo = lampNo;
    lamps[lampNo - 1]->show();
    progressLamps[nowTrueNum++]->show();
    clip("mc_cursor").setPosition(lamps[lampNo - 1]->position());
  }

  const std::vector<rt::Clip*> lamps = numberedChildren(*this, "mc_lamp#", LAMP_NUM);
  const std::vector<rt::Clip*> progressLamps = numberedChildren(*this, "mc_uLamp#", PUSH_MAX);
  int pressed = 0;
  int nowLampNo = 0;   ///< 0 once solved
  int nowTrueNum = 0;  ///< lamps lit
};
RT_CLIP_CLASS(KAKUDAI_LIE_2);

TOVRA_DIAL(GIMMIC_LIE_1, "LIE_", 0, 9);

/// The dark box. The board, let go over its lock, opens the lock's close-up, which takes it once its lid is
/// off; she says so at once.
class KAKUDAI_LIE_3 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return true;
    const rt::Clip& lock = clip("mc_kakudai4HitArea");
    if (itemNo == kBoard && lock.visible() && droppedOn(&lock, obj)) {
      dispKakudai(kLockPanel);
      notifyParentTalkFlg = pro().LIE_SLOT == 0 ? kLidShut : kComeCloser;
    }
    return false;
  }

  /// The lock shows the plate and dials as they were left, before, while and after the box opens. The box
  /// in the garden opens as this one's lid lifts.
  bool play_loop() override {
    for (DarkBoxFront& front : fronts) front.show();
    if (openMC->visible()) pro().LIE_HAKO2 = 1;
    return KAKUDAI_BASE::play_loop();
  }

 private:
  std::array<DarkBoxFront, 3> fronts{DarkBoxFront{closeMC->clip("mc_lockUnset")},
                                     DarkBoxFront{closeMC->clip("mc_lockSet")},
                                     DarkBoxFront{clip("mc_openFront")}};
};
RT_CLIP_CLASS(KAKUDAI_LIE_3);

/// The last lock. Under a lid is a slot for the plate, which slides while one of two buttons is held.
class KAKUDAI_LIE_4 : public DialLock {
 public:
  explicit KAKUDAI_LIE_4(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_number#",
                          .answer = {8, 7, 4},
                          .guard = Guard::AfterStep,
                          .buttons = {"mc_number#", kNoShrink, "SE_SWITCH_ON"},
                          .shows = pro().LIE_LOCK_CODE}) {}

  void checkPrearrangedItems() override {
    DialLock::checkPrearrangedItems();
    addSlideButton(left, TAP_L);
    addSlideButton(right, TAP_R);
    setSliding(false);
    onTap(futa, [this] { tap = TAP_FUTA; });
    onTap(offButton, [this] { tap = TAP_BUTTON_OFF; });
    blind.hide();
  }

  bool play_loop() override {
    act(std::exchange(tap, TAP_NONE));
    blind.setX(std::clamp(blind.x() + moveFlg, MOVE_LIMIT_L, MOVE_LIMIT_R));
    pro().LIE_PLATE_X = blind.x();
    return DialLock::play_loop();
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (futa.visible()) {
      // Refused while the lid is on, wherever on the panel it is let go, and she says why.
      if (itemNo == kPlate) notifyParentTalkFlg = kLidShut;
      return false;
    }
    if (!DialLock::isHitTestItem(itemNo, obj)) return false;
    blind.show();
    pro().LIE_SLOT = 2;
    offButton.hide();
    setSliding(true);
    notifyParentTalkFlg = kPlatePlaced;
    playSE("SE_SHELF");
    return true;
  }

  void gimmicReset() override {
    DialLock::gimmicReset();
    blind.setX(DEF_BLIND_X);
    moveFlg = 0;
  }

 private:
  enum class Tap { TAP_NONE = 0, TAP_L = 4, TAP_R = 5, TAP_FUTA = 6, TAP_BUTTON_OFF = 9 };
  using enum Tap;
  static constexpr int MOVE_L = -6, MOVE_R = 6, kPlate = 1;
  static constexpr double MOVE_LIMIT_L = -66, MOVE_LIMIT_R = 66, DEF_BLIND_X = kPlateAtFirst;
  /// Where the plate stands when the halves of its first, second and third heart meet.
  static constexpr std::array<double, 3> kHeartWhole{66, 36, -66};

  void onSolved() override {
    DialLock::onSolved();
    setSliding(false);
  }

  void act(Tap taken) {
    if (taken == TAP_L || taken == TAP_R) {
      moveFlg = taken == TAP_L ? MOVE_L : MOVE_R;
      playSE("SE_SWITCH_ON");
    } else if (taken == TAP_FUTA) {
      playSE("SE_OPEN_WOOD_BOX");
      swipeItemHitAreaView(kPlate);
      futa.hide();
      pro().LIE_SLOT = 1;
    } else if (taken == TAP_BUTTON_OFF) {
      notifyParentTalkFlg = kNothingToSlide;
    }
  }

  void addSlideButton(rt::Clip& arrow, Tap code) {
    MyClickManager& taps = *game().myClickManager;
    const auto press = [this, &arrow, code] {
      tap = code;
      arrow.setScale(kButtonShrink);
    };
    taps.addEventListenerDownUp(arrow, press, [this] { letGo(); });
    taps.addEventListenerOut(arrow, [this] { letGo(); });
    taps.addEventListenerOver(arrow, [this] { letGo(); });
  }

  /// A press that no step has seen yet is forgotten too, or the plate would slide on with nothing held.
  /// Let go a step or less from where one of its hearts is whole, the plate settles there: its steps from
  /// where it starts do not all pass those places.
  void letGo() {
    if (tap == TAP_L || tap == TAP_R) tap = TAP_NONE;
    if (moveFlg != 0) {
      for (const double whole : kHeartWhole) {
        if (std::abs(blind.x() - whole) <= MOVE_R) blind.setX(whole);
      }
      pro().LIE_PLATE_X = blind.x();
    }
    moveFlg = 0;
    left.setScale(1);
    right.setScale(1);
  }

  void setSliding(bool enabled) {
    Tutility::toEnabled(left, enabled);
    Tutility::toEnabled(right, enabled);
  }

  rt::Clip& futa = clip("mc_futa");
  rt::Clip& blind = clip("mc_window").clip("mc_blind");
  rt::Clip& left = clip("mc_button1");
  rt::Clip& right = clip("mc_button2");
  rt::Clip& offButton = clip("mc_offButton");
  Tap tap = TAP_NONE;
  int moveFlg = 0;  ///< the plate's step in each frame
};
RT_CLIP_CLASS(KAKUDAI_LIE_4);

}  // namespace
}  // namespace tovra
