// Stage 44, the classroom. The heating mists the window and brings out a word; a stack of boxes reaches the
// poem that numbers its letters. The fan blows down the lock's missing button, and behind the lock is a vase.
#include <algorithm>

#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum Item { kPart = 1, kVase = 2, DAN_GOUSEI = 4, DAN_1 = 5, DAN_2 = 6 };
enum HostTalk {
  kSparkle = 1,
  kNoButton = 2,
  kNoVase = 3,
  kTooHigh = 4,
  kStillTooHigh = 5,
  kReached = 6,
  kGale = 7,
  kComeCloser = 8,
  kVaseToTheDesk = 9,
  kOnTheOutline = 10
};
enum View { kDeskView = 3, kKeyBoxView = 4, kLockView = 5 };
constexpr int kRemoteView = 1, kInTheRoom = 1, kCalendar = 2, kHim = 3, kDutyRota = 4, kClock = 5,
              kSpeaker = 6, kBoard = 7, kMemo = 8, kTape = 9, kPoem = 10, kMisted = 11, kClearGlass = 12,
              kAircon = 13, kCartonToTheTape = 14, kOneCarton = 15, kTwoCartons = 16, kCeilingLight = 17;
/// The lock's notes on what stands over its drums: "？" until the window has been seen misted, then its
/// letters.
constexpr int kMarksBlank = 18, kMarksRead = 19;
constexpr int kVaseTalk = 1, kWindTalk = 2, kVaseFound = 3;     ///< hers
constexpr int kBoxesTalk = 2, kPoemTalk = 3, kHisVaseTalk = 4;  ///< his
constexpr int kVaseOnDesk = 3;  ///< of the key box's state: its vase has gone to his desk

bool heating() { return pro().PARTING_AIR_CON == Pro::PARTING_AIR_HOT; }

/// The key box's lock, with or without its second button, as its dials were left.
LockFace keyBoxFace(const rt::Clip& lock) { return {lock, "BMP_PARTING_STR_#", {1, 1, 1, 1}}; }

/// Over its drums, a lock asks for the window's letters, which it names once the window has been seen misted.
void showWord(const rt::Clip& lock) {
  const bool seen = pro().PARTING_WORD_FLG;
  tovra::setVisible(lock.findClip("mc_word"), seen);
  tovra::setVisible(lock.findClip("mc_unknown"), !seen);
}

class STAGE_PARTING : public STAGE_BASE {
 public:
  explicit STAGE_PARTING(const rt::Layout& layout) : STAGE_BASE(layout) {
    pro().setMergeItemVec(DAN_1, DAN_2, DAN_GOUSEI);
  }

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_dan1", "mc_dan2", "mc_hako", "mc_kirakira"}},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_dan1", "mc_dan2", "mc_hako", "mc_kirakira", "mc_tape"},
                   .talks = {Client1, Client2},
                   .zooms = {1, 2, 3, 4, 6},
                   .items = {DAN_1, DAN_2},
                   .asides = {kInTheRoom, kCalendar, kHim, kDutyRota, kClock, kSpeaker, kBoard, kMemo, kTape,
                              kCeilingLight}},
        .epilogue = {.host = 2, .client1 = 3, .client2 = 3, .props = {"mc_hako"}, .kakera = true},
    };
  }

  /// The boy, who has only a note, turns away what is held out to him; she has her own note for it.
  std::vector<int> peopleAsides() const override { return {kHim}; }
  int herselfAside() const override { return kInTheRoom; }

  void checkAllSetMC() override {
    STAGE_BASE::checkAllSetMC();
    kirakira.gotoAndStop("ANIM_START");
    onTap(kirakira, [this] { sparkleTapped = true; });
  }

  bool play_loop() override {
    mado.setVisible(heating());
    clip("mc_notice").setVisible(!pro().PARTING_POEM_FLG);
    clip("mc_poem").setVisible(pro().PARTING_POEM_FLG);
    showKeyBox();
    // The tape on the floor has its note until boxes stand on it.
    tovra::setVisible(asideHitAreas[kTape], inPuzzle() && pro().PARTING_HAKO_STATE == Pro::PARTING_HAKO_MIN);
    // Once what was caught in its vent has come out, the heater has a note of its own.
    tovra::setVisible(asideHitAreas[kAircon], inPuzzle() && !kirakira.visible());
    // The cartons stacked on the tape say what they are for.
    tovra::setVisible(asideHitAreas[kOneCarton], inPuzzle() && tumi1.visible());
    tovra::setVisible(asideHitAreas[kTwoCartons], inPuzzle() && tumi2.visible());
    if (std::exchange(sparkleTapped, false)) notifyParentTalkFlg = kSparkle;
    if (kirakira.visible() && kirakira.reached("ANIM_END")) catchSparkle();
    return STAGE_BASE::play_loop();
  }

  void stopStageObj() override {
    kirakira.gotoAndPlay("ANIM_START");
    setRoomOpen(false);
  }

  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (!STAGE_BASE::isHitTestItemObject(itemNo, obj)) {
      // The vase, let go on his desk, opens the desk's close-up, which takes it, and she says where.
      if (itemNo == kVase && openZoomForDrop(kDeskView, obj)) {
        notifyParentTalkFlg = kOnTheOutline;
        return false;
      }
      sendCloser(itemNo, obj, {{kPart, kKeyBoxView}}, kComeCloser);
      const rt::Clip& her = clip("mc_client2HitArea");
      if (itemNo == kVase && her.visible() && droppedOn(&her, obj)) notifyParentTalkFlg = kVaseToTheDesk;
      return false;
    }
    playSE("SE_DANBALL");
    const bool full = itemNo == DAN_GOUSEI || tumi1.visible();
    tumi1.setVisible(!full);
    tumi2.setVisible(full);
    pro().PARTING_HAKO_STATE = full ? Pro::PARTING_HAKO_MAX : Pro::PARTING_HAKO_MID;
    return true;
  }

  /// Once the fan has blown the part down, she no longer warns him off the remote, and once the vase is out
  /// of its box she no longer asks where it is. He tells of the boxes until the poem is uncovered.
  int gateTalk(Character client, int talk) override {
    const Pro& p = pro();
    if (client == Client1) {
      // Once the vase is out of the box, he speaks of the flower on the desk, no more of the poem.
      if (p.PARTING_KEYBOX >= 2) return kHisVaseTalk;
      return talk < kBoxesTalk ? talk : p.PARTING_POEM_FLG ? kPoemTalk : kBoxesTalk;
    }
    if (p.PARTING_KEYBOX >= 2) return kVaseFound;
    if (p.PARTING_AIRCON_FLG && talk >= kWindTalk) return kVaseTalk;
    return std::min(talk, kWindTalk);
  }

  void remove() override {
    pro().PARTING_AIR_CON = Pro::PARTING_AIR_COOL;
    pro().PARTING_HAKO_STATE = Pro::PARTING_HAKO_MIN;
    pro().PARTING_AIRCON_FLG = pro().PARTING_BUTTON_FLG = pro().PARTING_KEYBOX = pro().PARTING_POEM_FLG = 0;
    pro().PARTING_WORD_FLG = 0;
    pro().PARTING_LOCK_CODE = {1, 1, 1, 1};
    STAGE_BASE::remove();
  }

 private:
  void mcAllHide() override {
    STAGE_BASE::mcAllHide();
    mado.hide();
    // The boxes stay stacked where they were put, into the farewell.
    tumi1.setVisible(pro().PARTING_HAKO_STATE == Pro::PARTING_HAKO_MID);
    tumi2.setVisible(pro().PARTING_HAKO_STATE == Pro::PARTING_HAKO_MAX);
  }

  void onItemGet(int itemNo) override {
    clip(itemNo == DAN_1 ? "mc_dan1" : "mc_dan2").hide();
    STAGE_BASE::onItemGet(itemNo);
  }

  void catchSparkle() {
    kirakira.hide();
    kakudaiHitAreaView(kRemoteView);
    pro().PARTING_AIRCON_FLG = 1;
    notifyParentItemGetFlg = kPart;
    setRoomOpen(true);
  }

  /// The box with the vase as its close-ups left it.
  void showKeyBox() {
    const Pro& p = pro();
    rt::Clip& shut = clip("mc_hako").clip("mc_shut");
    rt::Clip& opened = clip("mc_hako").clip("mc_opened");
    shut.setVisible(p.PARTING_KEYBOX == 0);
    shut.clip("mc_noKey").setVisible(!p.PARTING_BUTTON_FLG);
    shut.clip("mc_yesKey").setVisible(p.PARTING_BUTTON_FLG);
    opened.setVisible(p.PARTING_KEYBOX != 0);
    opened.clip("mc_vase").setVisible(p.PARTING_KEYBOX == 1);
    for (LockFace& face : keyBoxFaces) face.show(p.PARTING_LOCK_CODE);
    for (const char* look : {"mc_noKey", "mc_yesKey"}) showWord(shut.clip(look));
    const bool onDesk = p.PARTING_KEYBOX == kVaseOnDesk;
    clip("mc_deskFlower").setVisible(!onDesk);
    clip("mc_deskVase").setVisible(onDesk);
  }

  /// Nothing else may be started while the sparkle falls.
  void setRoomOpen(bool open) {
    for (const Character client : {Client1, Client2}) open ? hitAreaDisp(client) : hitAreaHide(client);
    kakudaiHitAreas.each([&](int no, rt::Clip&) { kakudaiHitAreas.setInput(no, open); });
    itemGetAreas.each([&](int no, rt::Clip&) { itemGetAreas.setInput(no, open); });
  }

  rt::Clip& kirakira = clip("mc_kirakira");
  rt::Clip& mado = clip("mc_mado");
  rt::Clip& tumi1 = clip("mc_tumi1");
  rt::Clip& tumi2 = clip("mc_tumi2");
  std::array<LockFace, 2> keyBoxFaces{keyBoxFace(clip("mc_hako").clip("mc_shut").clip("mc_noKey")),
                                      keyBoxFace(clip("mc_hako").clip("mc_shut").clip("mc_yesKey"))};
  bool sparkleTapped = false;
};
RT_CLIP_CLASS(STAGE_PARTING);

TOVRA_DIAL(GIMMIC_PARTING_1, "PARTING_", 1, 9);
TOVRA_DIAL(GIMMIC_PARTING_2, "PARTING_LEV_", 1, 3);

/// The air conditioner's controls.
class KAKUDAI_PARTING_1 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    makeButton(
        clip("mc_button1"), [this] { tap = TAP_CHANGE; }, kNoShrink, "SE_PON");
    makeButton(
        clip("mc_button2"), [this] { tap = TAP_LEVEL; }, kNoShrink, "SE_PON");
    level.startInit();
  }

  bool play_loop() override {
    const Tap taken = std::exchange(tap, TAP_NONE);
    if (taken == TAP_CHANGE) changeMode();
    if (taken == TAP_LEVEL) raiseLevel();
    return KAKUDAI_BASE::play_loop();
  }

 private:
  enum class Tap { TAP_NONE = 0, TAP_CHANGE = 1, TAP_LEVEL = 2 };
  using enum Tap;
  static constexpr int LEVEL_MAX = 3;

  void changeMode() {
    pro().PARTING_AIR_CON = heating() ? Pro::PARTING_AIR_COOL : Pro::PARTING_AIR_HOT;
    clip("mc_str").clip("mc_hot").setVisible(heating());
    clip("mc_str").clip("mc_cool").setVisible(!heating());
  }

  void raiseLevel() {
    level.onTap(0);
    level.play_loop();
    if (!level.gimmicCheck(LEVEL_MAX) || pro().PARTING_AIRCON_FLG) return;
    notifyParentTalkFlg = kGale;
    notifyParentStopObj = kRemoteView;
  }

  GIMMIC_BASE_NUMBER& level = child<GIMMIC_BASE_NUMBER>("mc_level");
  Tap tap = TAP_NONE;
};
RT_CLIP_CLASS(KAKUDAI_PARTING_1);

/// The poem high on the wall: seen from below, from the top of the stack, and with its cover turned up.
class KAKUDAI_PARTING_2 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(clip("mc_min"), [this] { tap = TAP_MIN; });
    onTap(clip("mc_mid"), [this] { tap = TAP_MID; });
    onTap(clip("mc_max"), [this] { notifyParentAsideFlg = kPoem; });
  }

  void dispReset() override {
    KAKUDAI_BASE::dispReset();
    showPicture();
    if (clip("mc_mid").visible()) notifyParentTalkFlg = kReached;
  }

  bool play_loop() override {
    const Tap taken = std::exchange(tap, TAP_NONE);
    if (taken == TAP_MIN)
      notifyParentTalkFlg = pro().PARTING_HAKO_STATE == Pro::PARTING_HAKO_MIN ? kTooHigh : kStillTooHigh;
    if (taken == TAP_MID) {
      playSE("SE_PAGE_OPEN");
      maxViewFlg = true;
      pro().PARTING_POEM_FLG = 1;
      showPicture();
    }
    return KAKUDAI_BASE::play_loop();
  }

 private:
  enum class Tap { TAP_NONE = 0, TAP_MIN = 1, TAP_MID = 2 };
  using enum Tap;

  void showPicture() {
    const bool onTop = pro().PARTING_HAKO_STATE == Pro::PARTING_HAKO_MAX;
    clip("mc_min").setVisible(!onTop);
    clip("mc_mid").setVisible(onTop && !maxViewFlg);
    clip("mc_max").setVisible(maxViewFlg);
  }

  /// A carton let go here, under the poster, is sent to the marked place on the floor of the room.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return true;
    const bool carton = itemNo == DAN_1 || itemNo == DAN_2 || itemNo == DAN_GOUSEI;
    if (carton && dropsAllowed() && droppedOn(this, obj)) notifyParentAsideFlg = kCartonToTheTape;
    return false;
  }

  Tap tap = TAP_NONE;
  bool maxViewFlg = false;
};
RT_CLIP_CLASS(KAKUDAI_PARTING_2);

/// His desk, and the flower that wants a vase. Behind it, the part hangs in the air conditioner until it
/// falls.
class KAKUDAI_PARTING_3 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  bool play_loop() override {
    clip("mc_stuckPart").setVisible(!pro().PARTING_AIRCON_FLG);
    return KAKUDAI_BASE::play_loop();
  }

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(*closeMC, [this] { notifyParentTalkFlg = kNoVase; });
    // The part behind the desk has her word on it, as it has in the room.
    onTap(clip("mc_stuckPart"), [this] { notifyParentTalkFlg = kSparkle; });
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return false;
    notifyParentClearFlg = notifyParentNonClearSEFlg = 1;
    pro().PARTING_KEYBOX = kVaseOnDesk;
    return true;
  }
};
RT_CLIP_CLASS(KAKUDAI_PARTING_3);

/// The box with the vase.
class KAKUDAI_PARTING_4 : public InnerBox {
 public:
  using InnerBox::InnerBox;

  void dispReset() override {
    InnerBox::dispReset();
    showButton(pro().PARTING_BUTTON_FLG);
  }

  bool play_loop() override {
    for (LockFace& face : lockFaces) face.show(pro().PARTING_LOCK_CODE);
    for (const char* look : {"mc_noKey", "mc_yesKey"}) showWord(closeMC->clip(look));
    return InnerBox::play_loop();
  }

  /// The part, let go over the lock that lacks it, opens the lock's close-up, where she says to try it on
  /// the socket from there.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (InnerBox::isHitTestItem(itemNo, obj)) return true;
    if (itemNo == kPart && !pro().PARTING_BUTTON_FLG && droppedOn(&lock, obj)) {
      dispKakudai(kLockView);
      notifyParentTalkFlg = kComeCloser;
    }
    return false;
  }

  void hakoOpen() override {
    showButton(true);
    InnerBox::hakoOpen();
  }

  void hakoRepair() override {
    InnerBox::hakoRepair();
    pro().PARTING_KEYBOX = 1;
  }

 private:
  void onItemGet(int itemNo) override {
    InnerBox::onItemGet(itemNo);
    pro().PARTING_KEYBOX = 2;
  }

  void showButton(bool fitted) {
    closeMC->clip("mc_yesKey").setVisible(fitted);
    closeMC->clip("mc_noKey").setVisible(!fitted);
  }

  rt::Clip& lock = clip("mc_kakudai5HitArea");
  std::array<LockFace, 2> lockFaces{keyBoxFace(closeMC->clip("mc_noKey")),
                                    keyBoxFace(closeMC->clip("mc_yesKey"))};
};
RT_CLIP_CLASS(KAKUDAI_PARTING_4);

/// Its lock, which lacks the second button.
class KAKUDAI_PARTING_5 : public DialLock {
 public:
  explicit KAKUDAI_PARTING_5(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_number#",
                          .answer = {2, 3, 1, 3},
                          .buttons = {"mc_button#", kButtonShrink, kPressSound},
                          .opens = Opens::InnerBox,
                          .shows = pro().PARTING_LOCK_CODE}) {}

  void checkPrearrangedItems() override {
    DialLock::checkPrearrangedItems();
    button(kMissingButton).hide();
    onTap(socket, [this] { notifyParentTalkFlg = kNoButton; });
    for (int number = 1; number <= kDrums; ++number)
      onTap(clip(numbered("mc_drum#HitArea", number)), [this, number] { onDrumTap(number); });
  }

  /// A drum tapped turns as its button would; the one without its button says what it lacks.
  void onDrumTap(int number) {
    const rt::Clip& under = button(number);
    if (number == kMissingButton && !under.visible()) {
      notifyParentTalkFlg = kNoButton;
    } else if (under.visible() && under.inputEnabled()) {
      playSE(kPressSound);
      onButton(number);
    }
  }

  bool play_loop() override {
    showWord(*this);
    const bool seen = pro().PARTING_WORD_FLG;
    tovra::setVisible(noteAreas[kMarksBlank], !seen);
    tovra::setVisible(noteAreas[kMarksRead], seen);
    return DialLock::play_loop();
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!DialLock::isHitTestItem(itemNo, obj)) return false;
    playSE("SE_KATI_PEACE");
    button(kMissingButton).show();
    socket.hide();
    pro().PARTING_BUTTON_FLG = 1;
    return true;
  }

 private:
  static constexpr int kMissingButton = 2, kDrums = 4;
  static constexpr std::string_view kPressSound = "SE_SWITCH_ON";  ///< a button's, and a drum's as its button
  rt::Clip& socket = clip("mc_talkHitArea");
};
RT_CLIP_CLASS(KAKUDAI_PARTING_5);

/// The window, clear or misted; a tap on the glass has a note of either.
class KAKUDAI_PARTING_6 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_PARTING_6(const rt::Layout& layout) : KAKUDAI_BASE(layout) {
    onTap(*closeMC, [this] { notifyParentAsideFlg = kClearGlass; });
    onTap(*openMC, [this] { notifyParentAsideFlg = kMisted; });
  }

  void dispReset() override {
    KAKUDAI_BASE::dispReset();
    showBox(heating());
    if (heating()) pro().PARTING_WORD_FLG = 1;
  }
};
RT_CLIP_CLASS(KAKUDAI_PARTING_6);

}  // namespace
}  // namespace tovra
