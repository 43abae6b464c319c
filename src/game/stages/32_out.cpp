// Stage 32, the hospital's lobby. The emergency light's battery brings the remote control to life, and the
// television shows the doctor's bans. The three pictures that they spare open the side door.
#include <algorithm>

#include "game/puzzle/PictureTile.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum Item { ITEM_DENCHI = 1, ITEM_REMOCON = 2, ITEM_LIGHT = 3 };
enum HostTalk {
  kTelevisionOff = 1,
  kBatteryNoWay = 2,
  kLightTooBig = 3,
  kKeysDead = 4,
  kAimAtTheTelevision = 5
};
enum Zoom { kTelevision = 3, kLightView = 4 };
enum Aside {
  kLobby = 1,
  kLightBack = 2,
  kBatteryFirst = 3,
  kDoctor = 4,
  kDoctorOnScreen = 5,
  kPoster = 6,
  kWheelchair = 7,
  kWardSign = 8,
  kBench = 9,
  kOrigami = 10,
  kRemoteLaidDown = 11,  ///< the remote before the lit television, in its close-up
  kExitSign = 12,
  kScreenOnly = 13  ///< the lit screen's list, in the television's close-up
};

/// Whether the emptied light is back on its bracket, for the light's view to show it there too.
bool lightOnWall = false;
/// The remote with its battery, let go over the television in the room, for the television's view to take
/// as it opens.
bool remoteHanded = false;
enum BoyTalk { kBoyChat = 1, kBatteryHint = 2, kTelevisionOnTalk = 3, kBatteryBorrowed = 4 };

class STAGE_OUT : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    // The light is only borrowed: the epilogue has it back on the wall.
    constexpr std::string_view kLight = "mc_item3Lying";
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_remocon", kLight}},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_remocon", kLight},
                   .talks = {Client1, Client2},
                   .zooms = {1, 3, 4},
                   .items = {ITEM_REMOCON},
                   .asides = {kLobby, kPoster, kWheelchair, kWardSign, kBench, kOrigami, kExitSign}},
        .epilogue = {.host = 2,
                     .client1 = 3,
                     .client2 = 1,
                     .props = {"mc_display", "mc_openDoor", kLight},
                     .kakera = true},
    };
  }

  void checkAllSetMC() override {
    STAGE_BASE::checkAllSetMC();
    itemGetKeyNo = ITEM_DENCHI;
  }

  bool play_loop() override {
    if (std::exchange(pro().OUT_DISPLAY_FLG, 0)) clip("mc_display").show();
    if (itemGetKeyFlg && !lightOnWall) returnLight();
    // The doctor has his own word, which changes once he is on the screen.
    const bool on = clip("mc_display").visible();
    clip("mc_remoteLaid").setVisible(on);
    tovra::setVisible(asideHitAreas[kDoctor], inPuzzle() && !on);
    tovra::setVisible(asideHitAreas[kDoctorOnScreen], inPuzzle() && on);
    return STAGE_BASE::play_loop();
  }

  /// The remote with its battery, let go over the television, opens the television's view, which takes it
  /// there. Anything else there, the remote without one too, has her say what the television needs; the
  /// light, held up to its empty bracket, waits for its battery to come out first.
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo == ITEM_REMOCON && pro().notifyGimmicKeyFlg && openZoomForDrop(kTelevision, obj)) {
      remoteHanded = true;
      return true;
    }
    if (!inPuzzle()) return false;
    const int under = zoomAreaUnder(obj);
    if (under == kTelevision) notifyParentTalkFlg = kTelevisionOff;
    if (under == kLightView && itemNo == ITEM_LIGHT) aside(kBatteryFirst);
    return false;
  }

  void remove() override {
    pro().OUT_DISPLAY_FLG = pro().notifyGimmicKeyFlg = 0;
    lightOnWall = remoteHanded = false;
    STAGE_BASE::remove();
  }

 private:
  void onItemGet(int itemNo) override {
    STAGE_BASE::onItemGet(itemNo);
    clip("mc_remocon").hide();
  }

  /// The boy's hint on the batteries has had its day once the light's battery is borrowed, and his word on
  /// it once the television is on.
  int gateTalk(Character client, int talk) override {
    if (client != Client1 || talk == kBoyChat) return talk;
    if (clip("mc_display").visible()) return kTelevisionOnTalk;
    return itemGetKeyFlg ? kBatteryBorrowed : kBatteryHint;
  }

  /// Once its battery is out, the light goes back on the wall, as the boy said; its bracket then has only a
  /// word.
  void returnLight() {
    lightOnWall = true;
    clip("mc_item3Lying").show();
    kakudaiHitAreaHide(kLightView);
    asideHitAreas.setVisible(kLightBack, true);
    aside(kLightBack);
  }
};
RT_CLIP_CLASS(STAGE_OUT);

struct GIMMIC_OUT : PictureTile {
  explicit GIMMIC_OUT(const rt::Layout& layout) : PictureTile(layout, "BMP_OUT_STR_") {}
};
RT_CLIP_CLASS(GIMMIC_OUT);

/// The door's panel: three of nine pictures, in any order.
class KAKUDAI_OUT_2 : public Lock {
 public:
  explicit KAKUDAI_OUT_2(const rt::Layout& layout) : Lock(layout, Opens::Fragment) {}

  void checkPrearrangedItems() override {
    Lock::checkPrearrangedItems();
    for (int no = 1; no <= BUTTON_NUM; ++no) child<PictureTile>(numbered("mc_button#", no)).changeNo(no);
    addButtons({"mc_button#", kButtonShrink, "SE_SWITCH_ON"}, BUTTON_NUM);
    trueLampMC.hide();
    falseLampMC.hide();
    gimmicReset();
  }

  bool play_loop() override {
    if (falseLampMC.visible() && falseLampMC.currentLabel() == "ANIM_END") {
      falseLampMC.hide();
      lockButtons(false);
    }
    if (const int pressed = std::exchange(tapFlg, 0)) {
      wrongSignMC.hide();
      tapList.push_back(pressed);
      const int lamp = static_cast<int>(std::ssize(tapList));
      // Each lit lantern shows the picture that lit it.
      showPicture(clip(numbered("mc_lamp#", lamp)).clip("mc_pick"), "BMP_OUT_STR_" + std::to_string(pressed));
      lampMC.setVisible(lamp, true);
    }
    if (tapList.size() == kAnswer.size()) judge();
    return Lock::play_loop();
  }

  void gimmicReset() override {
    lampMC.setAllVisible(false);
    tapList.clear();
  }

 private:
  static constexpr int BUTTON_NUM = 9;
  static constexpr std::array kAnswer{5, 6, 7};

  void onButton(int number) override { tapFlg = number; }

  void judge() {
    if (std::ranges::is_permutation(tapList, kAnswer)) {
      trueLampMC.show();
      return onSolved();
    }
    Tutility::showAndPlay(falseLampMC, "ANIM_START");
    wrongSignMC.show();
    gimmicReset();
    lockButtons(true);
    playSE("SE_MISS_LOW");
  }

  /// While the wrong lamps blink, the pictures are dim: a press then would be lost.
  void lockButtons(bool locked) {
    constexpr double kDim = 0.45;
    setButtonsEnabled(!locked);
    for (int no = 1; no <= buttonCount(); ++no) button(no).setAlpha(locked ? kDim : 1);
  }

  const OptionalClips lampMC{this, "mc_lamp#"};
  rt::Clip& trueLampMC = clip("mc_trueLamp");
  rt::Clip& falseLampMC = clip("mc_falseLamp");
  rt::Clip& wrongSignMC = clip("mc_wrongSign");  ///< the balloon's word after a wrong three
  std::vector<int> tapList;
  int tapFlg = 0;
};
RT_CLIP_CLASS(KAKUDAI_OUT_2);

/// The television.
class KAKUDAI_OUT_3 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    displayMC.hide();
    remoconMC.hide();
    onTap(bgMC, [this] { notifyParentTalkFlg = kTelevisionOff; });
    onTap(remoconMC, [this] { notifyParentAsideFlg = kRemoteLaidDown; });
  }

  /// The remote let go over the television in the room is taken as the view opens.
  bool play_loop() override {
    if (std::exchange(remoteHanded, false) && !isItemUse(ITEM_REMOCON)) {
      itemUse(ITEM_REMOCON);
      switchOn();
    }
    return KAKUDAI_BASE::play_loop();
  }

  /// Only the remote has a drop area, and only with its battery. Anything else let go over the dark screen
  /// has her say what it needs.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!pro().notifyGimmicKeyFlg || !KAKUDAI_BASE::isHitTestItem(itemNo, obj)) {
      // Not while an item card lies over the screen: what is let go there is for the card.
      if (dropsAllowed() && bgMC.inputEnabled() && droppedOn(&bgMC, obj))
        notifyParentTalkFlg = kTelevisionOff;
      return false;
    }
    switchOn();
    return true;
  }

 private:
  void switchOn() {
    displayMC.show();
    displayMC.gotoAndPlay(1);
    remoconMC.show();
    screenArea.show();
    bgMC.setInputEnabled(false);
    pro().notifyGimmicKeyFlg = 0;
    pro().OUT_DISPLAY_FLG = 1;
    playSE("SE_MONITOR_ON");
  }

  rt::Clip& bgMC = clip("mc_bg");
  rt::Clip& displayMC = clip("mc_display");
  rt::Clip& remoconMC = clip("mc_remocon");
  rt::Clip& screenArea = *noteAreas[kScreenOnly];  ///< once on, the screen's list is only a picture
};
RT_CLIP_CLASS(KAKUDAI_OUT_3);

/// The light on its bracket. Once it is back there without its battery, the view shows it back, and it is
/// not to be taken again: a tap on it has the note that says so.
class KAKUDAI_OUT_4 : public FindView {
 public:
  explicit KAKUDAI_OUT_4(const rt::Layout& layout) : FindView(layout) {
    onTap(backMC, [this] { notifyParentAsideFlg = kLightBack; });
  }

  bool play_loop() override {
    backMC.setVisible(lightOnWall);
    return FindView::play_loop();
  }

 private:
  rt::Clip& backMC = clip("mc_lightBack");
};
RT_CLIP_CLASS(KAKUDAI_OUT_4);

/// The remote control. It turns over, and the lid on its back comes off.
class ITEM_OUT_2 : public ITEM_BASE {
 public:
  using ITEM_BASE::ITEM_BASE;

  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    // The arrow at the foot of the front turns it over; its keys do nothing until it points at the screen.
    onTap(omoteMC,
          [this] { tapped = omoteMC.pointerPosition().y >= kTurnArrowTop ? Tap::TAP_OMOTE : Tap::TAP_KEYS; });
    onTap(uraMCs.clip("mc_uraura"), [this] { tapped = Tap::TAP_URA; });
    onTap(futaOpenMC, [this] { tapped = Tap::TAP_FUTA_OPEN; });
    onTap(futaCloseMC, [this] { tapped = Tap::TAP_FUTA_CLOSE; });
    showBack(false);
    showLidOpen(false);
    denchiMC.hide();
  }

  void play_loop() override {
    const Tap tap = std::exchange(tapped, Tap::None);
    if (tap == Tap::TAP_OMOTE || tap == Tap::TAP_URA) {
      showBack(tap == Tap::TAP_OMOTE);
      playSE("SE_PHOTO_RETURN");
    }
    if (tap == Tap::TAP_FUTA_OPEN || tap == Tap::TAP_FUTA_CLOSE) {
      showLidOpen(tap == Tap::TAP_FUTA_CLOSE);
      playSE("SE_CAP");
    }
    if (tap == Tap::TAP_KEYS) notifyParentTalkFlg = denchiMC.visible() ? kAimAtTheTelevision : kKeysDead;
  }

  /// Only the battery has a drop area, under the open lid. Let go over the front or the shut lid, it has her
  /// say where it goes; the whole light has her say that only its battery fits.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo == ITEM_LIGHT) {
      if (droppedOn(itemSwipeHitAreas[ITEM_DENCHI], obj)) notifyParentTalkFlg = kLightTooBig;
      return false;
    }
    if (!uraMCs.visible() || !futaOpenMC.visible()) {
      if (itemNo == ITEM_DENCHI && droppedOn(itemSwipeHitAreas[itemNo], obj)) {
        notifyParentTalkFlg = kBatteryNoWay;
      }
      return false;
    }
    if (!ITEM_BASE::isHitTestItem(itemNo, obj)) return false;
    denchiMC.show();
    playSE("SE_KATI_OSU");
    pro().notifyGimmicKeyFlg = 1;
    return true;
  }

 private:
  /// Which part was tapped: the front's arrow, the back, the open lid, the shut one or the front's keys.
  enum class Tap {
    None = 0,
    TAP_OMOTE = 1,
    TAP_URA = 2,
    TAP_FUTA_OPEN = 3,
    TAP_FUTA_CLOSE = 4,
    TAP_KEYS = 5
  };
  /// Where the arrow marked うら begins on the front, in the card's units.
  static constexpr double kTurnArrowTop = 128;

  void showBack(bool back) {
    uraMCs.setVisible(back);
    omoteMC.setVisible(!back);
  }

  void showLidOpen(bool open) {
    futaOpenMC.setVisible(open);
    futaCloseMC.setVisible(!open);
  }

  rt::Clip& omoteMC = itemMC->clip("mc_omote");
  rt::Clip& uraMCs = itemMC->clip("mc_ura");
  rt::Clip& futaOpenMC = uraMCs.clip("mc_futaOpen");
  rt::Clip& futaCloseMC = uraMCs.clip("mc_futaClose");
  rt::Clip& denchiMC = uraMCs.clip("mc_denchi");
  Tap tapped = Tap::None;
};
RT_CLIP_CLASS(ITEM_OUT_2);

/// The emergency light. Its cap comes off, and then its battery out.
class ITEM_OUT_3 : public ITEM_BASE {
 public:
  using ITEM_BASE::ITEM_BASE;

  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    onTap(capMC, [this] { tapped = Tap::TAP_CAP; });
    onTap(itemGetArea, [this] { tapped = Tap::TAP_ITEMGET; });
    lightMC.hide();
    itemGetArea.hide();
  }

  void play_loop() override {
    const Tap tap = std::exchange(tapped, Tap::None);
    if (tap == Tap::TAP_CAP) {
      capMC.hide();
      lightMC.show();
      itemGetArea.show();
      playSE("SE_CAP");
    } else if (tap == Tap::TAP_ITEMGET) {
      itemGetArea.hide();
      notifyParentItemGetFlg = ITEM_DENCHI;
      notifyParentItemUseFlg = ITEM_LIGHT;
    }
  }

 private:
  enum class Tap { None = 0, TAP_CAP = 1, TAP_ITEMGET = 2 };

  rt::Clip& capMC = itemMC->clip("mc_lightCap");
  rt::Clip& lightMC = itemMC->clip("mc_light");
  rt::Clip& itemGetArea = itemMC->clip("mc_item1GetArea");
  Tap tapped = Tap::None;
};
RT_CLIP_CLASS(ITEM_OUT_3);

}  // namespace
}  // namespace tovra
