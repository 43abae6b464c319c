// Stage 31, the classroom. The flags from a cracker open the knife's case. The cake is cut across and turned
// out on a mat that is printed as a clock, where the fruit inside it gives the code of the present.
#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum Item { kCracker = 1, kKnife = 2, kDish = 3, kFlags = 4 };
enum HostTalk {
  kDishOnCake = 1,
  kKnifeOnCake = 2,
  kDishTooSoon = 3,
  kWholeCake = 4,
  kCutCake = 5,
  kFlagsOnTheCase = 6,
  kFlagsDone = 7
};
enum View { kPresent = 1, kKnifeCase = 3, kCake = 6 };
/// The scene's notes for the two halves of the cake once the upper one is turned out.
enum HalvesAside { kUpperHalf = 10, kLowerHalf = 11 };

/// The knife or the plate let go over the cake on the table, for the cake's view to take as it opens; 0
/// when none waits.
int handedToCake = 0;
/// What she says of the flags let go on the knife's case, shut or open.
int flagsOnTheCase() { return pro().openedHako[kKnifeCase] ? kFlagsDone : kFlagsOnTheCase; }

/// The hours that the present's dials were left at, 0 (twelve o'clock) for each before they are turned.
std::array<int, 4> presentHours{};
LockFace presentFace(const rt::Clip& lock) { return {lock, "BMP_BIRTHDAY_A_STR_#", {0, 0, 0, 0}}; }

class STAGE_BIRTHDAY : public STAGE_BASE {
 public:
  explicit STAGE_BIRTHDAY(const rt::Layout& layout) : STAGE_BASE(layout) { itemGetKeyNo = kKnife; }

  Phases phases() const override {
    const std::vector<std::string_view> laidTable{"mc_cake2", "mc_hako", "mc_dish", "mc_knife"};
    return {
        .story = {.host = 1, .client1 = 1, .props = laidTable},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = laidTable,
                   .talks = {Client1, Client2},
                   .zooms = {1, 3, 5, 6},
                   .asides = {1, 2, 3, kBoard, kNotices, kMotto, kSpeaker, kCalendar, kGarland, kWindow,
                              kCeilingLights, kShelf}},
        .epilogue =
            {.host = 2, .client1 = 1, .client2 = 3, .props = {"mc_cake1", "mc_knife"}, .kakera = true},
    };
  }

  void scenario2Deployment() override {
    STAGE_BASE::scenario2Deployment();
    cakeMC1.gotoAndStop("ANIM_END");
  }

  /// The knife on the whole cake, or the plate on the cut one, let go over the cake on the table, opens the
  /// cake's view, which takes it there. The plate on the whole cake is told to wait for the knife, as in the
  /// view; the flags let go on the knife's case get her word, as in its views.
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo == kFlags) sendCloser(itemNo, obj, {{kFlags, kKnifeCase}}, flagsOnTheCase());
    if (itemNo == kDish && !pro().openedHako[kCake]) {
      sendCloser(itemNo, obj, {{kDish, kCake}}, kDishTooSoon);
      return false;
    }
    if ((itemNo != kKnife && itemNo != kDish) || plated || !openZoomForDrop(kCake, obj)) return false;
    handedToCake = itemNo;
    return true;
  }

  /// The flags, given back to the host, get a word that sends them to the lock that shares their letters,
  /// or, once it is open, says what they did.
  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    // The cracker held out to her young self, the one it is to be fired for, is sent to its string.
    if (itemNo == kCracker && droppedOn(asideHitAreas[kYoungSelf], obj)) return aside(kCrackerToHerself);
    const rt::Clip& host = clip("mc_client2HitArea");
    if (itemNo != kFlags || !host.visible() || !droppedOn(&host, obj)) return;
    aside(pro().openedHako[kKnifeCase] ? kFlagsDoneToHinata : kFlagsToHinata);
  }

  /// The plate is on the cake: over it goes.
  void stopStageObj() override {
    plated = true;
    cakeCutMC.hide();
    dishMC.hide();
    Tutility::showAndPlay(cakeMC2, "ANIM_START");
    setTappable(false);
  }

  bool play_loop() override {
    if (cakeMC2.visible() && cakeMC2.currentLabel() == "ANIM_END") {
      cakeMC2.hide();
      Tutility::showAndPlay(cakeMC1, "ANIM_START");
      animFlg = true;
    }
    if (animFlg && cakeMC1.currentLabel() == "ANIM_END") {
      animFlg = false;
      pro().BIRTHDAY_MAT_FLG = 1;
      setTappable(true);
    }
    if (std::exchange(pro().BIRTHDAY_DISH_FLG, 0)) dishMC.hide();
    showOpened();
    return STAGE_BASE::play_loop();
  }

  void remove() override {
    pro().BIRTHDAY_MAT_FLG = pro().BIRTHDAY_DISH_FLG = 0;
    pro().BIRTHDAY_CAKE_CUT = pro().BIRTHDAY_CAKE_CUT_FLG = 0;
    presentHours = {};
    handedToCake = 0;
    STAGE_BASE::remove();
  }

 private:
  /// Her young self and the class have notes, and turn away what is held out to them.
  std::vector<int> peopleAsides() const override { return {kYoungSelf, kClass}; }
  int herselfAside() const override { return kHerself; }

  enum Aside {
    kYoungSelf = 1,
    kClass = 2,
    kHerself = 3,
    kFlagsToHinata = 4,
    kFlagsDoneToHinata = 5,
    kBoard = 6,
    kNotices = 7,
    kMotto = 8,
    kSpeaker = 9,
    kCalendar = 12,
    kGarland = 13,
    kCrackerToHerself = 14,
    kWindow = 15,
    kCeilingLights = 17,
    kShelf = 18  ///< the shelf behind the classmates, where it shows between them
  };
  /// The last talk of each, which speaks of the cake turned out on the mat; the steps before it are done
  /// then. The host's talk on the flags' stars is passed over once the knife's case is open.
  static constexpr int kBoyOnTheMat = 3, kHinataOnTheMat = 4, kHinataOnTheStars = 2;

  int gateTalk(Character client, int talk) override {
    const int onTheMat = client == Client1 ? kBoyOnTheMat : kHinataOnTheMat;
    if (pro().BIRTHDAY_MAT_FLG) return onTheMat;
    if (client == Client2 && talk == kHinataOnTheStars && pro().openedHako[kKnifeCase]) ++talk;
    return std::min(talk, onTheMat - 1);
  }

  void mcAllHide() override {
    STAGE_BASE::mcAllHide();
    cakeCutMC.hide();
  }

  /// The table shows what its views have seen happen: the knife's case open, the cake cut, the present open.
  void showOpened() {
    const bool presentOpen = pro().openedHako[kPresent];
    hakoMC.clip("mc_shut").setVisible(!presentOpen);
    hakoMC.clip("mc_opened").setVisible(presentOpen);
    presentFace_.show(presentHours);
    const bool caseOpen = pro().openedHako[kKnifeCase];
    knifeMC.clip("mc_shut").setVisible(!caseOpen);
    knifeMC.clip("mc_opened").setVisible(caseOpen);
    knifeMC.clip("mc_opened").clip("mc_blade").setVisible(!itemGetKeyFlg);
    if (pro().openedHako[kCake] && !plated && inPuzzle() && cakeMC2.visible()) {
      cakeMC2.hide();
      cakeCutMC.show();
    }
  }

  void setTappable(bool tappable) {
    for (const Character who : {Client1, Client2}) tappable ? hitAreaDisp(who) : hitAreaHide(who);
    kakudaiHitAreas.each([tappable](int, rt::Clip& area) { area.setInputEnabled(tappable); });
  }

  rt::Clip& hakoMC = clip("mc_hako");
  LockFace presentFace_ = presentFace(hakoMC.clip("mc_shut"));
  rt::Clip& dishMC = clip("mc_dish");
  rt::Clip& knifeMC = clip("mc_knife");      ///< the knife's case
  rt::Clip& cakeCutMC = clip("mc_cakeCut");  ///< the cake at rest once it is cut
  rt::Clip& cakeMC2 = clip("mc_cake2");      ///< the cake as it is lifted and turned
  rt::Clip& cakeMC1 = clip("mc_cake1");      ///< and as it comes down on the mat
  bool animFlg = false;
  bool plated = false;  ///< the plate went on the cake, which is turned out
};
RT_CLIP_CLASS(STAGE_BIRTHDAY);

/// The present, which holds the fragment. Its lock shows the hours that were set; the table shows it open
/// once its lid lifts here.
class KAKUDAI_BIRTHDAY_1 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_BIRTHDAY_1(const rt::Layout& layout) : KAKUDAI_BASE(layout) { roomBoxBit = kPresent; }

  bool play_loop() override {
    face_.show(presentHours);
    return KAKUDAI_BASE::play_loop();
  }

 private:
  LockFace face_ = presentFace(closeMC->clip("mc_lockUnset"));
};
RT_CLIP_CLASS(KAKUDAI_BIRTHDAY_1);

TOVRA_DIAL(GIMMIC_BIRTHDAY_1, "BIRTHDAY_A_", 0, 11);

/// The present's lock: the hour at which each fruit lies.
class KAKUDAI_BIRTHDAY_2 : public DialLock {
 public:
  explicit KAKUDAI_BIRTHDAY_2(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_button#",
                          .answer = {2, 4, 7, 10},
                          .guard = Guard::AfterStep,
                          .buttons = {"mc_button#", kNoShrink},
                          .shows = presentHours}) {}
};
RT_CLIP_CLASS(KAKUDAI_BIRTHDAY_2);

TOVRA_DIAL(GIMMIC_BIRTHDAY_2, "BIRTHDAY_B_", 1, 8);

/// The lock of the knife's case: the stars on each flag. The flags let go on it are not hung there; she says
/// what they are for.
class KAKUDAI_BIRTHDAY_4 : public DialLock {
 public:
  explicit KAKUDAI_BIRTHDAY_4(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_number#",
                          .answer = {5, 6, 4, 3, 2},
                          .buttons = {"mc_button#", kButtonShrink, "SE_SWITCH_ON"},
                          .opens = Opens::InnerBox}) {}

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo == kFlags && dropsAllowed() && droppedOn(this, obj)) notifyParentTalkFlg = kFlagsOnTheCase;
    return DialLock::isHitTestItem(itemNo, obj);
  }
};
RT_CLIP_CLASS(KAKUDAI_BIRTHDAY_4);

/// The knife's case.
class KAKUDAI_BIRTHDAY_3 : public InnerBox {
 public:
  using InnerBox::InnerBox;

  void hakoRepair() override {
    InnerBox::hakoRepair();
    pro().openedHako.set(kKnifeCase);
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo == kFlags && dropsAllowed() && droppedOn(this, obj)) notifyParentTalkFlg = flagsOnTheCase();
    return InnerBox::isHitTestItem(itemNo, obj);
  }
};
RT_CLIP_CLASS(KAKUDAI_BIRTHDAY_3);

/// The mat, with the plate on it and later the cake.
class KAKUDAI_BIRTHDAY_5 : public FindView {
 public:
  explicit KAKUDAI_BIRTHDAY_5(const rt::Layout& layout) : FindView(layout) {
    onTap(clip("mc_cake"), [this] { notifyParentAsideFlg = kUpperHalf; });
  }

  void dispReset() override {
    FindView::dispReset();
    clip("mc_cake").setVisible(pro().BIRTHDAY_MAT_FLG);
  }

 private:
  void onItemGet(int itemNo) override {
    FindView::onItemGet(itemNo);
    pro().BIRTHDAY_DISH_FLG = 1;
  }
};
RT_CLIP_CLASS(KAKUDAI_BIRTHDAY_5);

/// The cake. It is a box to the pop-up: shut while whole, open once cut.
class KAKUDAI_BIRTHDAY_6 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    for (rt::Clip* cake : {closeMC, openMC}) onTap(*cake, [this] { tapped = true; });
    onTap(lowerMC, [this] { notifyParentAsideFlg = kLowerHalf; });
  }

  bool play_loop() override {
    if (const int handed = std::exchange(handedToCake, 0); handed && !isItemUse(handed)) {
      itemUse(handed);
      taken(handed);
    }
    // A tap on the cake says what it waits for: the knife while whole, the plate once cut.
    if (std::exchange(tapped, false) && !isItemUse(kDish)) {
      notifyParentTalkFlg = openMC->visible() ? kCutCake : kWholeCake;
    }
    if (std::exchange(pro().BIRTHDAY_CAKE_CUT, 0)) {
      // The knife is heard, not a box's lid.
      notifyParentClearFlg = notifyParentNotClearFlg = notifyParentNonClearSEFlg = 1;
      playSE("SE_KNIFE_CUT");
    }
    return KAKUDAI_BASE::play_loop();
  }

  /// Once the upper half has gone over on the plate, the lower half is left on the stand.
  void dispReset() override {
    KAKUDAI_BASE::dispReset();
    if (!isItemUse(kDish)) return;
    openMC->hide();
    coverMC.hide();
    lowerMC.show();
  }

  void hakoRepair() override {
    KAKUDAI_BASE::hakoRepair();
    pro().openedHako.set(kCake);
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo == kDish && !openMC->visible()) {
      if (droppedOn(itemSwipeHitAreas[kDish], obj)) notifyParentTalkFlg = kDishTooSoon;
      return false;
    }
    if (!KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return false;
    taken(itemNo);
    return true;
  }

 private:
  /// The pop-up is to close after the talk, but no zoom area to retire: the scene has none of this number.
  static constexpr int kNoZoomArea = 2;

  void taken(int itemNo) {
    notifyParentTalkFlg = itemNo == kKnife ? kKnifeOnCake : kDishOnCake;
    if (itemNo != kDish) return;
    coverMC.show();
    notifyParentStopObj = kNoZoomArea;
    playSE("SE_DISH");
  }

  rt::Clip& coverMC = clip("mc_dish");
  rt::Clip& lowerMC = clip("mc_lower");
  bool tapped = false;
};
RT_CLIP_CLASS(KAKUDAI_BIRTHDAY_6);

/// The cracker: one tap draws its string, the next sets it off, and the third picks up what flew out.
class ITEM_BIRTHDAY_1 : public ITEM_BASE {
 public:
  using ITEM_BASE::ITEM_BASE;

  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    onKeyedTap(*itemMC, 0, [this] { tapped = true; });
    showLook();
  }

  void play_loop() override {
    if (!std::exchange(tapped, false) || itemState == STAT_OPEN) return;
    itemState = static_cast<State>(static_cast<int>(itemState) + 1);
    showLook();
    if (itemState == STAT_LONG) {
      playSE("SE_OPEN_HIMO");
    } else if (itemState == STAT_PLAY) {
      playingMC.gotoAndPlay(1);
      playSE("SE_CRACKER");
    } else if (itemState == STAT_OPEN) {
      notifyParentItemGetFlg = kFlags;
      notifyParentItemUseFlg = kCracker;
    }
  }

 private:
  enum class State { STAT_CLOSE = 1, STAT_LONG = 2, STAT_PLAY = 3, STAT_OPEN = 4 };
  using enum State;

  void showLook() {
    closeMC->setVisible(itemState == STAT_CLOSE);
    longMC.setVisible(itemState == STAT_LONG);
    playingMC.setVisible(itemState >= STAT_PLAY);
  }

  rt::Clip& longMC = itemMC->clip("mc_long");
  rt::Clip& playingMC = itemMC->clip("mc_playing");
  State itemState = STAT_CLOSE;
  bool tapped = false;
};
RT_CLIP_CLASS(ITEM_BIRTHDAY_1);

}  // namespace
}  // namespace tovra
