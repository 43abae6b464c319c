// Stage 36, the garden. The fortune machine (Machine.cpp) gives a fortune for two. A warm finger brings out
// its result, "hanamaru", and the table inside it reads that as the number of the box.
#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "game/stages/36_hand/Cloth.h"
#include "runtime/core/Numbers.h"

namespace tovra {
namespace {

using namespace hand_note;

enum Item { kCloth = 1, kFortune = 2 };
/// Her words on the cloth put on the fortune, and on its heart touched in the item view before it is warm.
constexpr int kNotByRubbing = 5, kNotHere = 7;

/// The close-up of the fortune's heart, once it is made.
const rt::DisplayObject* warmingView = nullptr;
/// The finger left the heart before it was warm, for the scene to say so.
bool letGoEarly = false;

/// The blocks as their view left them, on the box.
LockFace blocksFace(const rt::Clip& lock) { return {lock, "BMP_HANDSTR_#", {0, 0, 0}}; }
/// The bit of `openedHako` that the box's close-up sets, so that the box in the garden opens with it.
constexpr int kBoxBit = 1;

class STAGE_HAND : public STAGE_BASE {
 public:
  explicit STAGE_HAND(const rt::Layout& layout) : STAGE_BASE(layout) {
    pro().HAND_STAT = Pro::HAND_STAT_DARK;
    clothHeading = ClothHeading::Nowhere;
  }

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_hako", "mc_item1Lying"}, .ambience = "SE_FOUNTAIN"},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_hako", "mc_item1Lying"},
                   .ambience = "SE_FOUNTAIN",
                   .talks = {Client1, Client2},
                   .zooms = {1, 5},
                   .asides = {kHer, kCan, kSunflowers, kFlowerbed, kFountain}},
        .epilogue = {.host = 2,
                     .client1 = 3,
                     .client2 = 2,
                     .props = {"mc_hako"},  // it stays on the path, open
                     .kakera = true,
                     .ambience = "SE_FOUNTAIN"},
    };
  }

  bool play_loop() override {
    awake.setVisible(awoken());
    awake.clip("mc_potOpen").setVisible(pro().openedHako[kPotBit]);
    const bool open = pro().openedHako[kBoxBit];
    shutBox.setVisible(!open);
    openedBox.setVisible(open);
    lockFace.show(pro().HAND_BLOCK_CODE);
    // The heart's close-up was put away before it was warmed: say how to have it back.
    const bool warming = warmingView && Tutility::inSight(*warmingView);
    if (std::exchange(warmingOpen, warming) && !warming && !pro().HAND_URANAI_FLG && inPuzzle()) {
      aside(kWarmAgain);
    }
    if (std::exchange(letGoEarly, false) && inPuzzle()) aside(kHoldOn);
    return STAGE_BASE::play_loop();
  }

  /// The cloth put on the sleeping machine, its roof included, brings the machine close, then its roof.
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo == kCloth && !awoken() && inPuzzle() && droppedOnOrUnder(kakudaiHitAreas[kMachine], obj)) {
      notifyParentKakudaiDisp = kMachine;
      clothHeading = ClothHeading::ToTheMachine;
    }
    return STAGE_BASE::isHitTestItemObject(itemNo, obj);
  }

  /// The fortune let go on the boy, or on her beside him, is held out as his next word would. Elsewhere she
  /// is told where it goes.
  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    // Once the panel is clean, the cloth has done its work wherever it is let go.
    if (itemNo == kCloth && awoken() && inPuzzle()) return aside(kClothDone);
    if (itemNo != kFortune || !inPuzzle()) return;
    if (droppedOn(findClip("mc_client1HitArea"), obj) || droppedOn(asideHitAreas[kHer], obj)) {
      buttonFlg = BUTTON_CLIENT1_TAP;
    } else {
      aside(hand_note::fortuneMisplaced());
    }
  }

  void remove() override {
    letGoEarly = false;
    clothHeading = ClothHeading::Nowhere;
    pro().HAND_STAT = Pro::HAND_STAT_DARK;
    pro().HAND_URANAI_FLG = 0;
    pro().HAND_BLOCK_CODE = {0, 0, 0};
    STAGE_BASE::remove();
  }

 private:
  static constexpr int kMachine = 1;
  static constexpr int kPairOnTheFortune = 3;  ///< the pair's talk once the fortune is out
  static constexpr int kPairOnTheReading = 4;  ///< and once it has been read
  static constexpr int kBoyOnTheFortune = 2, kBoyOnTheResult = 3;

  static bool awoken() { return pro().HAND_STAT == Pro::HAND_STAT_LIGHT; }

  /// The boy's first talk repeats until she has the fortune. His second, which holds it out for her finger,
  /// is the one from then on until the result shows, and his third after it.
  int gateTalk(Character client, int talk) override {
    const bool fortuneOut = pro().notifyStageGetItem == kFortune;
    // The pair tell how the sparrows are fed until the fortune is out, then ask what it says, and once it is
    // read, take it in.
    if (client == Client2 && pro().HAND_URANAI_FLG) return kPairOnTheReading;
    if (client == Client2) return fortuneOut ? kPairOnTheFortune : std::min(talk, kPairOnTheFortune - 1);
    if (!fortuneOut) return 1;
    return pro().HAND_URANAI_FLG ? kBoyOnTheResult : kBoyOnTheFortune;
  }

  rt::Clip& awake = clip("mc_machineAwake");
  rt::Clip& shutBox = clip("mc_hako").clip("mc_shut");
  rt::Clip& openedBox = clip("mc_hako").clip("mc_opened");
  LockFace lockFace = blocksFace(shutBox.clip("mc_lock"));
  bool warmingOpen = false;  ///< the heart's close-up was in sight in the last step
};
RT_CLIP_CLASS(STAGE_HAND);

/// The fortune's heat-sensitive heart. Under a finger it turns from black to green, and then to blue.
class KAKUDAI_HAND_4 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_HAND_4(const rt::Layout& layout) : KAKUDAI_BASE(layout) { warmingView = this; }

  ~KAKUDAI_HAND_4() override {
    if (warmingView == this) warmingView = nullptr;
  }

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    green.setAlpha(0);
    blue.setAlpha(0);
    // The press is not latched: a latch would outlast a release in the same frame.
    const auto letGo = [this] {
      if (std::exchange(yubiFlg, false)) letGoEarly = true;
    };
    MyClickManager& taps = *game().myClickManager;
    taps.addEventListenerDownUp(
        spot, [this] { yubiFlg = true; }, letGo);
    taps.addEventListenerOver(spot, letGo);
    taps.addEventListenerOut(spot, letGo);
  }

  bool play_loop() override {
    if (yubiFlg) warm();
    return KAKUDAI_BASE::play_loop();
  }

  /// The cloth does not warm the heart.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo == kCloth && droppedOn(this, obj)) notifyParentTalkFlg = kNotByRubbing;
    return false;
  }

 private:
  static constexpr int YUBI_START_CNT = 24, YUBI_GREEN_CNT = 96;
  static constexpr double ALPHA_NUM = 0.013, kBlueStep = ALPHA_NUM * 1.2;

  void warm() {
    if (++yubiCnt < YUBI_START_CNT) return;
    if (yubiCnt < YUBI_GREEN_CNT) return green.setAlpha(rt::approach(green.alpha(), 1, ALPHA_NUM));
    blue.setAlpha(rt::approach(blue.alpha(), 1, kBlueStep));
    if (blue.alpha() == 1) reveal();
  }

  void reveal() {
    for (rt::Clip* part : {&green, &clip("mc_black"), &clip("mc_print"), &spot}) part->hide();
    clip("mc_answer").show();
    yubiFlg = false;
    notifyParentTalkFlg = 1;
    pro().HAND_URANAI_FLG = 1;
  }

  rt::Clip& green = clip("mc_green");
  rt::Clip& blue = clip("mc_blue");
  rt::Clip& spot = clip("mc_yubiHitArea");
  bool yubiFlg = false;  ///< a finger is on the spot
  int yubiCnt = 0;       ///< frames held, over all presses
};
RT_CLIP_CLASS(KAKUDAI_HAND_4);

/// The fortune, folded or spread out.
class ITEM_HAND_2 : public ITEM_BASE {
 public:
  using ITEM_BASE::ITEM_BASE;

  /// The cloth rubbed on the fortune does not bring out its result.
  bool isItemSwipeArea() const override { return true; }
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo != kCloth || !droppedOn(itemMC, obj)) return false;
    notifyParentTalkFlg = kNotByRubbing;
    return true;
  }

  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    spread(false);
    for (rt::Clip* side : {&omote, &naka}) onTap(*side, [this] { tapped = true; });
    onTap(heart, [this] { heartTapped = true; });
  }

  /// The inside shows the result as soon as there is one, also if it was left spread out before.
  void play_loop() override {
    if (std::exchange(heartTapped, false)) notifyParentTalkFlg = kNotHere;
    if (std::exchange(tapped, false)) {
      playSE(omote.visible() ? "SE_PAGE_OPEN" : "SE_PAGE_CLOSE");
      spread(omote.visible());
    }
    itemMC->clip("mc_ao").setVisible(naka.visible() && pro().HAND_URANAI_FLG);
    // Until it is warm, the heart is warmed in its close-up only; here it says so.
    heart.setVisible(naka.visible() && !pro().HAND_URANAI_FLG);
  }

 private:
  void spread(bool open) {
    omote.setVisible(!open);
    naka.setVisible(open);
    itemMC->clip("mc_ao").setVisible(open && pro().HAND_URANAI_FLG);
  }

  rt::Clip& omote = clip("mc_Item").clip("mc_omote");
  rt::Clip& naka = clip("mc_Item").clip("mc_naka");
  rt::Clip& heart = clip("mc_Item").clip("mc_heartHitArea");
  bool tapped = false;
  bool heartTapped = false;
};
RT_CLIP_CLASS(ITEM_HAND_2);

TOVRA_DIAL(GIMMIC_HAND, "HAND", 0, 9);

/// The blocks on the box.
class KAKUDAI_HAND_6 : public DialLock {
 public:
  explicit KAKUDAI_HAND_6(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_block#",
                          .answer = {8, 7, 0},
                          .guard = Guard::None,
                          .buttons = {"mc_button#"},
                          .shows = pro().HAND_BLOCK_CODE}) {}
};
RT_CLIP_CLASS(KAKUDAI_HAND_6);

/// The box, with the blocks as they were left.
class KAKUDAI_HAND_5 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_HAND_5(const rt::Layout& layout) : KAKUDAI_BASE(layout) { roomBoxBit = kBoxBit; }

  bool play_loop() override {
    lockFace.show(pro().HAND_BLOCK_CODE);
    return KAKUDAI_BASE::play_loop();
  }

 private:
  LockFace lockFace = blocksFace(clip("mc_close").clip("mc_lockUnset"));
};
RT_CLIP_CLASS(KAKUDAI_HAND_5);

}  // namespace
}  // namespace tovra
