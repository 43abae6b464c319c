// Stage 48, the hill. Her reply is all scolding, but the heads of its five lines spell what she means, and
// the cipher on its back turns that into the pictures of the lock.
#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

constexpr int kBox = 1;  ///< its bit in `openedHako`
/// The drawer, as `Pro::KEY07_DRAWER` tells it to the scene.
enum Drawer { kDrawerIn = 0, kDrawerWithLetter = 1, kDrawerEmpty = 2 };
constexpr int kLetter = 1;
/// Her word when the letter is put to the lock, or back into the drawer: it is for reading.
enum LetterTalk { kNotAKey = 2, kKeepIt = 3 };
/// The scene's note for the lid of the locked box.
constexpr int kLidLocked = 6;

/// The lock's wheels, as they were left, on the box seen whole.
LockFace wheelFace(const rt::Clip& lock) { return {lock, "BMP_KEY07_STR_#", {1, 1, 1, 1, 1}}; }

/// A picture of the drawer pulled out, as `Pro::KEY07_DRAWER` tells it: hidden while it is in, and with the
/// letter in it until that is taken.
void showDrawer(rt::Clip& drawer) {
  drawer.setVisible(pro().KEY07_DRAWER != kDrawerIn);
  drawer.clip("mc_letter").setVisible(pro().KEY07_DRAWER == kDrawerWithLetter);
}

class STAGE_KEY07 : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_hako"}},
        .puzzle = {.client1 = 2,
                   .props = {"mc_hako"},
                   .talks = {Client1},
                   .zooms = {1},
                   .asides = {kHer, kLanterns, kFlowers, kFence, kGrass}},
        .epilogue = {.host = 2, .client1 = 3},
    };
  }

  /// The box behind the close-up opens with the one in it, and shows its drawer as that one left it, shut or
  /// open.
  bool play_loop() override {
    const bool open = pro().openedHako[kBox];
    hako_.clip("mc_close").setVisible(!open);
    hako_.clip("mc_open").setVisible(open);
    showDrawer(hako_.clip("mc_close").clip("mc_hikidasi"));
    showDrawer(hako_.clip("mc_open").clip("mc_drawerOut"));
    wheelFace_.show(pro().KEY07_CODE);
    return STAGE_BASE::play_loop();
  }

  void remove() override {
    pro().KEY07_DRAWER = kDrawerIn;
    pro().KEY07_CODE = {1, 1, 1, 1, 1};
    STAGE_BASE::remove();
  }

  /// The letter is only read. Held out to either of them, or let go anywhere else, it is turned away.
  /// Once the drawer is out, the boy no longer points out that it opens without a lock.
  int gateTalk(Character client, int talk) override {
    return client == Client1 && talk == 1 && pro().KEY07_DRAWER != kDrawerIn ? 2 : talk;
  }

  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo != kLetter || !inPuzzle()) return;
    if (droppedOn(findClip("mc_client1HitArea"), obj)) return aside(kToHim);
    if (droppedOn(asideHitAreas[kHer], obj)) return aside(kToHer);
    aside(kForReading);
  }

 private:
  enum Aside {
    kHer = 1,
    kToHim = 2,
    kToHer = 3,
    kForReading = 4,
    kLanterns = 5,
    kFlowers = 7,
    kFence = 8,
    kGrass = 9
  };

  rt::Clip& hako_ = clip("mc_hako");
  LockFace wheelFace_ = wheelFace(hako_.clip("mc_close"));
};
RT_CLIP_CLASS(STAGE_KEY07);

/// The box, with the letter in its drawer.
class KAKUDAI_KEY07_1 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_KEY07_1(const rt::Layout& layout) : KAKUDAI_BASE(layout) {
    roomBoxBit = kBox;  // the box in the room opens as the lid here lifts
    onKeyedTap(clip("mc_hikidasiHitArea"), TAP_HIKIDASI, [this] { buttonFlg = TAP_HIKIDASI; });
    onTap(lidArea_, [this] { notifyParentAsideFlg = kLidLocked; });
  }

  bool play_loop() override {
    if (std::exchange(buttonFlg, 0) == TAP_HIKIDASI) slideDrawer(!drawer_.visible());
    lidArea_.setVisible(closeMC->visible());  // it keeps no tap from the fragment once the lid is up
    wheelFace_.show(pro().KEY07_CODE);
    return KAKUDAI_BASE::play_loop();
  }

  /// The drawer stops answering as the lid lifts; its picture stays as it was left, on the box shut and open.
  void hakoOpen() override {
    drawer_.hide();
    showDrawer(closeMC->clip("mc_drawerLeft"));
    showDrawer(openMC->clip("mc_drawerOut"));
    KAKUDAI_BASE::hakoOpen();
  }

  /// No part of the box takes the letter; she says so where it is put.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return true;
    if (itemNo != kLetter || !closeMC->visible()) return false;
    if (drawer_.visible() && droppedOnOrUnder(&drawer_, obj)) {
      notifyParentTalkFlg = kKeepIt;
    } else if (droppedOnOrUnder(closeMC, obj)) {
      notifyParentTalkFlg = kNotAKey;
    }
    return false;
  }

 private:
  static constexpr int TAP_HIKIDASI = 1;

  void slideDrawer(bool open) {
    drawer_.setVisible(open);
    itemGetAreas.setActive(kLetter, open && letter_.visible());
    playSE(open ? "SE_HIKIDASI_O" : "SE_HIKIDASI_C");
    tellDrawer();
  }

  void onItemGet(int itemNo) override {
    KAKUDAI_BASE::onItemGet(itemNo);
    letter_.hide();
    tellDrawer();
  }

  void tellDrawer() {
    pro().KEY07_DRAWER = !drawer_.visible()  ? kDrawerIn
                         : letter_.visible() ? kDrawerWithLetter
                                             : kDrawerEmpty;
  }

  rt::Clip& drawer_ = closeMC->clip("mc_hikidasi");
  rt::Clip& lidArea_ = clip("mc_lidHitArea");
  rt::Clip& letter_ = drawer_.clip("mc_letter");
  LockFace wheelFace_ = wheelFace(closeMC->clip("mc_lockUnset"));
};
RT_CLIP_CLASS(KAKUDAI_KEY07_1);

TOVRA_DIAL(GIMMIC_KEY07_1, "KEY07_", 1, 8);

class KAKUDAI_KEY07_2 : public DialLock {
 public:
  explicit KAKUDAI_KEY07_2(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_button#",
                          .answer = {1, 7, 5, 4, 2},
                          .guard = Guard::AfterStep,
                          .buttons = {"mc_button#", kNoShrink, "SE_SWITCH_ON"},
                          .shows = pro().KEY07_CODE}) {
    onTap(clip("mc_cardArea"), [this] { notifyParentTalkFlg = kCardTalk; });
  }

  /// The lock is set by its dials alone; the letter put to it gets her word.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (DialLock::isHitTestItem(itemNo, obj)) return true;
    if (itemNo == kLetter && droppedOnOrUnder(this, obj)) notifyParentTalkFlg = kNotAKey;
    return false;
  }

 private:
  static constexpr int kCardTalk = 4;  ///< his reading of the card above the dials
};
RT_CLIP_CLASS(KAKUDAI_KEY07_2);

/// The letter, which turns over at a tap.
class ITEM_KEY07_1 : public ITEM_BASE {
 public:
  explicit ITEM_KEY07_1(const rt::Layout& layout) : ITEM_BASE(layout) {
    for (rt::Clip* face : {&front_, &back_}) onTap(*face, [this] { tapped_ = true; });
  }

  void play_loop() override {
    if (!std::exchange(tapped_, false)) return;
    front_.setVisible(back_.visible());
    back_.setVisible(!front_.visible());
    playSE("SE_PHOTO_RETURN");
  }

 private:
  rt::Clip& front_ = itemMC->clip("mc_omote");
  rt::Clip& back_ = itemMC->clip("mc_ura");
  bool tapped_ = false;
};
RT_CLIP_CLASS(ITEM_KEY07_1);

}  // namespace
}  // namespace tovra
