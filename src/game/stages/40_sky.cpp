// Stage 40, the station. The workbook's red sheet reads the poster, which opens the tool box; its magnet on a
// string fishes the fare out of the drain; and the ticket, once punched, reads the workbook's star chart.
#include <algorithm>
#include <cmath>

#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"

namespace tovra {
namespace {

enum Item {
  kWorkbook = 1,
  kRedSheet = 2,
  kMagnet = 3,
  kString = 4,
  kFishingLine = 5,
  kNameTag = 6,
  kCoin = 7,
  ITEM_ANA_CLOSE = 8,  ///< the ticket
  ITEM_ANA_OPEN = 9,   ///< the ticket, punched
};

enum HostTalk {
  kDrainTalk = 1,
  kNoFareTalk = 2,
  kTicketTalk = 3,
  kPunchTalk = 4,
  kComeCloser = 5,
  kHalfALine = 6,
  kShowOnTheChart = 7,
  kOverTheDrain = 8,
  kKeepTheBook = 9,
  kLowerTheLine = 10
};
enum Aside {
  kHerself = 1,
  kAtTheDrain = 2,
  kSheetOnTheClerk = 3,
  kTicketOnTheClerk = 4,
  kTagOnTheClerk = 5,
  kAfterAdvice = 6,
  kTagFished = 7,
  kTagGivenBack = 8,
  kBooth = 9,
  kPlate = 10,
  kClock = 11,
  kCrossing = 12,
  kDrainEmpty = 13,
  kNameBoard = 14,
  kSheetOnThePoster = 15,
  kPosterPicture = 16,
  kTicketOnTheChart = 17,
  kFlowers = 18,
  kTagCaught = 19,  ///< the line has come back with the tag on its magnet
  kFareOnThePlate = 20
};
/// A ticket let go on the workbook's chart, for the chart's close-up to lay down as it opens; 0 when none.
int ticketForTheChart = 0;
/// The gentleman has punched the ticket, and handed it back.
bool ticketPunched = false;
/// The punched ticket lies on the chart.
bool punchedOnTheChart = false;
enum View { kWindowView = 1, kPosterView = 2 };

/// The locks as their dials were left, on the boxes.
LockFace toolBoxFace(const rt::Clip& lock) { return {lock, "BMP_SKY_A_STR_#", {0, 0, 0}}; }
LockFace starBoxFace(const rt::Clip& lock) { return {lock, "BMP_SKY_B_STR_#", {1, 1, 1, 1}}; }

class STAGE_SKY : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1,
                  .client1 = 1,
                  .props = {"mc_hako", "mc_barDown"},
                  .shine = false,
                  .ambience = "SE_FUMIKIRI"},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_hako", "mc_barUp"},
                   .shine = true,
                   .talks = {Client1, Client2},
                   .zooms = {1, 2, 3, 5},
                   .asides = {kHerself, kAtTheDrain, kClock, kCrossing, kNameBoard, kFlowers}},
        .epilogue =
            {.host = 1, .client1 = 1, .client2 = 3, .props = {"mc_hill"}, .kakera = true, .shine = false},
        .afterStory = {.shine = false},
    };
  }

  void checkAllSetMC() override {
    STAGE_BASE::checkAllSetMC();
    itemGetKeyNo = ITEM_ANA_CLOSE;
    pro().setMergeItemVec(kMagnet, kString, kFishingLine);
    onTap(*itemSwipeHitAreas[kFishingLine], [this] { notifyParentTalkFlg = kDrainTalk; });
    onTap(clip("mc_drainHitArea"), [this] { aside(kDrainEmpty); });
  }

  void scenarioNazotokiDeployment() override {
    STAGE_BASE::scenarioNazotokiDeployment();
    stopBGMandSE();
    swipeItemHitAreaView(kFishingLine);
  }

  /// The gentleman tells how the tag is fished out until it is, then asks for the ticket until it is shown;
  /// once he has punched it, he no longer asks whether it has been.
  int gateTalk(Character client, int talk) override {
    // Once the tool box is open, the boy passes over his word on how to open it.
    if (client == Client1) return talk == kBoyOnTheToolBox && pro().SKY_TOOL_BOX != 0 ? talk + 1 : talk;
    if (client != Client2) return talk;
    adviceHeard_ = true;
    if (ticketPunched) return kAfterThePunch;
    if (itemGetKeyFlg) return kOnTheTicket;
    return tagFished_ ? kAskingForTheTicket : kOnTheMagnet;
  }

  /// Only the fishing line has a drop area. It comes back from the drain with the name tag on it.
  /// The line is aimed with the finger, which is below the dragged picture: the grate takes either.
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    const bool onTheGrate = itemNo == kFishingLine && droppedOnOrUnder(itemSwipeHitAreas[kFishingLine], obj);
    if (!onTheGrate && !STAGE_BASE::isHitTestItemObject(itemNo, obj)) {
      sendCloser(itemNo, obj, {{kRedSheet, kPosterView}, {kCoin, kWindowView}}, kComeCloser);
      const rt::Clip* drain = itemSwipeHitAreas[kFishingLine];
      if ((itemNo == kMagnet || itemNo == kString) && drain->visible() && droppedOnOrUnder(drain, obj))
        notifyParentTalkFlg = kHalfALine;
      // Let go over the pair at the drain, or the gentleman, the line is held just above the grate.
      const rt::Clip& people = clip("mc_client2HitArea");
      const rt::Clip& pair = clip("mc_aside2HitArea");
      if (itemNo == kFishingLine && drain->visible() && (droppedOn(&people, obj) || droppedOn(&pair, obj)))
        notifyParentTalkFlg = kOverTheDrain;
      // What is handed to the clerk at the window.
      if (zoomAreaUnder(obj) == kWindowView) {
        if (itemNo == kWorkbook) notifyParentTalkFlg = kKeepTheBook;
        if (itemNo == kRedSheet) aside(kSheetOnTheClerk);
        if (itemNo == kNameTag) aside(kTagOnTheClerk);
        if (itemNo == ITEM_ANA_CLOSE || itemNo == ITEM_ANA_OPEN) aside(kTicketOnTheClerk);
      }
      // The gentleman asks to see the ticket, but on the star chart.
      if ((itemNo == ITEM_ANA_CLOSE || itemNo == ITEM_ANA_OPEN) && people.visible() &&
          droppedOn(&people, obj))
        notifyParentTalkFlg = kShowOnTheChart;
      return false;
    }
    swipeItemHitAreaHide(kFishingLine);
    tagFished_ = true;
    shineHintHide();
    pro().itemSecondLook.set(kFishingLine);  // its slot shows the tag on the magnet
    notifyParentItemGetFlg = kFishingLine;
    pro().SKY_SWIPE_FLG = 1;
    aside(kTagCaught);
    return true;
  }

  bool play_loop() override {
    // The tool box as its close-up left it.
    const int toolBox = pro().SKY_TOOL_BOX;
    toolBox_.clip("mc_open").setVisible(toolBox == 1);
    toolBox_.clip("mc_close").setVisible(toolBox != 1);
    // The string lies on the lid while the box is shut, and on the ground beside it while it is open.
    if (rt::Clip* string = findClip("mc_item4Lying")) {
      const bool open = toolBox == 1;
      string->setPosition(open ? rt::Point{468, 936} : rt::Point{502, 846});
      string->setScaleY(open ? .22 : .16);
    }
    clip("mc_posterSheet").setVisible(pro().SKY_SHEET_FLG);
    starBox_.clip("mc_open").setVisible(pro().SKY_STAR_BOX);
    starBox_.clip("mc_close").setVisible(!pro().SKY_STAR_BOX);
    toolBoxFace_.show(pro().SKY_TOOL_CODE);
    starBoxFace_.show(pro().SKY_STAR_CODE);
    // The pair at the drain, as things stand: before the gentleman's advice, after it, and with the tag out.
    tovra::setVisible(asideHitAreas[kAtTheDrain], inPuzzle() && !adviceHeard_ && !tagFished_);
    tovra::setVisible(asideHitAreas[kAfterAdvice], inPuzzle() && adviceHeard_ && !tagFished_);
    tovra::setVisible(asideHitAreas[kTagFished], inPuzzle() && tagFished_);
    clip("mc_drainHitArea").setVisible(inPuzzle() && tagFished_);  // the grate, once its tag is out
    pairAtDrain_.setVisible(!tagFished_);
    pairRelieved_.setVisible(tagFished_);
    return STAGE_BASE::play_loop();
  }

  /// The crossing also sounds as the train comes, at the end; whatever started it, this stops it.
  void stopBGMandSE() override { stopSE("SE_FUMIKIRI"); }

  void remove() override {
    stopBGMandSE();
    ticketForTheChart = 0;
    ticketPunched = punchedOnTheChart = false;
    pro().SKY_SWIPE_FLG = pro().SKY_KIP_DELAYFLG = pro().SKY_KIP_FLG = pro().SKY_KIP_SWIPE_FLG = 0;
    pro().SKY_TOOL_BOX = pro().SKY_SHEET_FLG = pro().SKY_STAR_BOX = 0;
    pro().SKY_TOOL_CODE = {0, 0, 0};
    pro().SKY_STAR_CODE = {1, 1, 1, 1};
    STAGE_BASE::remove();
  }

 private:
  rt::Clip& toolBox_ = clip("mc_toolBox");
  rt::Clip& starBox_ = clip("mc_hako");
  rt::Clip& pairAtDrain_ = clip("mc_client2_2").clip("mc_pairAtDrain");
  rt::Clip& pairRelieved_ = clip("mc_client2_2").clip("mc_pairRelieved");
  LockFace toolBoxFace_ = toolBoxFace(toolBox_.clip("mc_close").clip("mc_kagi"));
  LockFace starBoxFace_ = starBoxFace(starBox_.clip("mc_close"));
  static constexpr int kOnTheMagnet = 1, kOnTheTicket = 2;  ///< his talks before the ticket, and with it
  static constexpr int kAfterThePunch = 3;                  ///< once it is punched
  static constexpr int kAskingForTheTicket = 4;             ///< once the tag is out, before the ticket
  static constexpr int kBoyOnTheToolBox = 2;                ///< the boy's word on the red sheet
  bool adviceHeard_ = false;  ///< the gentleman has told how the tag is fished out
  bool tagFished_ = false;
};
RT_CLIP_CLASS(STAGE_SKY);

/// The ticket window.
class KAKUDAI_SKY_1 : public FindView {
 public:
  using FindView::FindView;

  void checkPrearrangedItems() override {
    FindView::checkPrearrangedItems();
    onTap(clip("mc_bell"), [this] { rung_ = true; });
    // The clerk, the fare chart, the sign by the bell and the plate have a word.
    for (const auto* booth : {"mc_clerkHitArea", "mc_fareHitArea", "mc_bellSignHitArea"})
      onTap(clip(booth), [this] { notifyParentAsideFlg = kBooth; });
    onTap(clip("mc_plateHitArea"), [this] { notifyParentAsideFlg = kPlate; });
  }

  bool play_loop() override {
    if (std::exchange(rung_, false)) {
      playSE("SE_BELL");
      // Once the ticket is sold, the note says so instead of the clerk asking for the fare again.
      if (coin_.visible() || !sold_) notifyParentTalkFlg = coin_.visible() ? kTicketTalk : kNoFareTalk;
      if (!coin_.visible() && sold_)
        notifyParentAsideFlg = punchedOnTheChart ? kTicketOnTheChart : kTicketOnTheClerk;
      sold_ = sold_ || coin_.visible();
      coin_.hide();
    }
    return FindView::play_loop();
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!FindView::isHitTestItem(itemNo, obj)) {
      // The fare is on the back of the tag, and has to come off it first.
      if ((itemNo == kFishingLine || itemNo == kNameTag) && droppedOn(&clip("mc_swipeItem7HitArea"), obj))
        notifyParentAsideFlg = kTagOnTheClerk;
      return false;
    }
    coin_.show();
    playSE("SE_COIN_IN");
    notifyParentAsideFlg = kFareOnThePlate;  // the clerk comes at the bell
    return true;
  }

 private:
  void onItemGet(int itemNo) override {
    FindView::onItemGet(itemNo);
    clip("mc_book").hide();
  }

  rt::Clip& coin_ = clip("mc_yen");
  bool rung_ = false;
  bool sold_ = false;
};
RT_CLIP_CLASS(KAKUDAI_SKY_1);

/// The poster.
class KAKUDAI_SKY_2 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_SKY_2(const rt::Layout& layout) : KAKUDAI_BASE(layout) {
    onTap(sheetArea_, [this] { notifyParentAsideFlg = kSheetOnThePoster; });
    onTap(pictureArea_, [this] { notifyParentAsideFlg = kPosterPicture; });
  }

  bool play_loop() override {
    sheetArea_.setVisible(clip("mc_sheet").visible());
    pictureArea_.setVisible(!clip("mc_sheet").visible());
    return KAKUDAI_BASE::play_loop();
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return false;
    clip("mc_sheet").show();
    pro().SKY_SHEET_FLG = 1;
    return true;
  }

 private:
  rt::Clip& sheetArea_ = clip("mc_sheetHitArea");      ///< the sheet laid on the poster
  rt::Clip& pictureArea_ = clip("mc_pictureHitArea");  ///< the bare poster's picture
};
RT_CLIP_CLASS(KAKUDAI_SKY_2);

/// The tool box, with the string on its lid. Once its lock is off, it opens and shuts at a tap.
class KAKUDAI_SKY_3 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(string_, [this] { tapped_ = TAP_HIMO; });
    onTap(magnet_, [this] { tapped_ = TAP_MAGNET; });
    onTap(*closeMC, [this] { tapped_ = TAP_CLOSE; });
    onTap(*openMC, [this] { tapped_ = TAP_OPEN; });
  }

  bool play_loop() override {
    lockFace_.show(pro().SKY_TOOL_CODE);
    const Tap tap = std::exchange(tapped_, TAP_NONE);
    if (tap == TAP_HIMO) take(kString, string_);
    if (tap == TAP_MAGNET) {
      take(kMagnet, magnet_);
      magnetGetFlg = true;
    }
    if (hakoClearedFlag && (tap == TAP_CLOSE || tap == TAP_OPEN)) {
      playSE(tap == TAP_CLOSE ? "SE_OPEN_METAL_BOX" : "SE_HIJOU_CLOSE");
      showLid(tap == TAP_CLOSE);
    }
    return KAKUDAI_BASE::play_loop();
  }

  /// An unlocked box is found open; the string and the magnet stay as the last tap on the box left them.
  void dispReset() override {
    KAKUDAI_BASE::dispReset();
    if (hakoClearedFlag) pro().SKY_TOOL_BOX = 1;
  }

  /// Unlocked, it keeps its lock on the front, set as it was solved, shut or open.
  void hakoRepair() override {
    showLid(true);
    closeMC->clip("mc_lockSet").hide();
    kakudaiHitAreaHide(kLockView);
    KAKUDAI_BASE::hakoRepair();
  }

 private:
  enum class Tap { TAP_NONE = 0, TAP_HIMO = 1, TAP_MAGNET = 2, TAP_CLOSE = 3, TAP_OPEN = 4 };
  using enum Tap;
  static constexpr int kLockView = 4;

  void take(Item item, rt::Clip& picture) {
    picture.hide();
    notifyParentItemGetFlg = item;
  }

  void showLid(bool open) {
    showBox(open);
    pro().SKY_TOOL_BOX = open ? 1 : 2;
    string_.clip("mc_open").setVisible(open);
    string_.clip("mc_close").setVisible(!open);
    magnet_.setVisible(open && !magnetGetFlg);
  }

  rt::Clip& string_ = clip("mc_himo");
  rt::Clip& magnet_ = clip("mc_magnet");
  LockFace lockFace_ = toolBoxFace(clip("mc_close").clip("mc_kagi"));
  Tap tapped_ = TAP_NONE;
  bool magnetGetFlg = false;
};
RT_CLIP_CLASS(KAKUDAI_SKY_3);

/// The box of the fragment. The scene shows it open once its lid lifts.
class KAKUDAI_SKY_5 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void hakoOpen() override {
    KAKUDAI_BASE::hakoOpen();
    pro().SKY_STAR_BOX = 1;
  }

  bool play_loop() override {
    lockFace_.show(pro().SKY_STAR_CODE);
    return KAKUDAI_BASE::play_loop();
  }

 private:
  LockFace lockFace_ = starBoxFace(clip("mc_close").clip("mc_lockUnset"));
};
RT_CLIP_CLASS(KAKUDAI_SKY_5);

TOVRA_DIAL(GIMMIC_SKY_1, "SKY_A_", 0, 9);
TOVRA_DIAL(GIMMIC_SKY_2, "SKY_B_", 1, 9);

/// The tool box's lock: the passengers left in each carriage.
class KAKUDAI_SKY_4 : public DialLock {
 public:
  explicit KAKUDAI_SKY_4(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_number#",
                          .answer = {0, 1, 0},
                          .guard = Guard::None,
                          .buttons = {"mc_button#"},
                          .opens = Opens::InnerBox,
                          .shows = pro().SKY_TOOL_CODE}) {}
};
RT_CLIP_CLASS(KAKUDAI_SKY_4);

/// The lock of the fragment's box: what the ticket shows beside four constellations.
class KAKUDAI_SKY_6 : public DialLock {
 public:
  explicit KAKUDAI_SKY_6(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_moji#",
                          .answer = {6, 4, 7, 2},
                          .guard = Guard::None,
                          .buttons = {"mc_button#"},
                          .shows = pro().SKY_STAR_CODE}) {}
};
RT_CLIP_CLASS(KAKUDAI_SKY_6);

/// The star chart. A ticket laid on it is taken away to be punched; the punched one is slid by the finger,
/// held where it was taken, and let go it settles with its star hole on the nearest square.
class KAKUDAI_SKY_7 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    MyClickManager& taps = *game().myClickManager;
    taps.addEventListenerDownUp(
        *this,
        [this](const rt::PointerEvent& event) {
          pressedAt = globalToLocal(event.stage);
          mousePoint = pressedAt;
        },
        [this] { letGo = true; });
    taps.addEventListenerMove(
        *this, [this](const rt::PointerEvent& event) { mousePoint = globalToLocal(event.stage); });
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return false;
    lay(itemNo);
    return true;
  }

  bool play_loop() override {
    // A ticket let go on the small chart in the workbook lies here as soon as the chart is seen.
    if (const int ticket = std::exchange(ticketForTheChart, 0); ticket && !isItemUse(ticket)) {
      itemUse(ticket);
      lay(ticket);
    }
    const std::optional<rt::Point> finger = std::exchange(mousePoint, std::nullopt);
    const std::optional<rt::Point> pressed = std::exchange(pressedAt, std::nullopt);
    const bool released = std::exchange(letGo, false);
    if (state_ == STAT_KIP_CLOSE && std::exchange(pro().SKY_KIP_FLG, 0)) {
      changeState(STAT_KIP_STAY);
      ticketPunched = true;
    }
    if (state_ == STAT_KIP_OPEN) slide(pressed, finger, released);
    return KAKUDAI_BASE::play_loop();
  }

 private:
  enum class State { STAT_KIP_CLOSE = 1, STAT_KIP_OPEN = 2, STAT_KIP_STAY = 3 };
  using enum State;

  void lay(int ticket) {
    if (ticket == ITEM_ANA_CLOSE) {
      changeState(STAT_KIP_CLOSE);
      notifyParentTalkFlg = kPunchTalk;
    } else {
      changeState(STAT_KIP_OPEN);
      pro().SKY_KIP_SWIPE_FLG = 1;
      punchedOnTheChart = true;
    }
  }

  /// The squares of the chart, a pitch apart, and where the ticket stands when its star hole is on the first.
  static constexpr double kPitch = 60, kFirstX = 130, kFirstY = 180;
  static constexpr int kColumns = 8, kRows = 6;

  void slide(std::optional<rt::Point> pressed, std::optional<rt::Point> finger, bool released) {
    if (pressed) grip = {punched_.x() - pressed->x, punched_.y() - pressed->y};
    if (finger) punched_.setPosition(rt::Point{finger->x + grip.x, finger->y + grip.y});
    if (!released) return;
    const auto square = [](double at, double first, int count) {
      return first + kPitch * std::clamp(std::round((at - first) / kPitch), 0.0, count - 1.0);
    };
    punched_.setPosition(
        rt::Point{square(punched_.x(), kFirstX, kColumns), square(punched_.y(), kFirstY, kRows)});
  }

  void changeState(State state) {
    state_ = state;
    // The plain ticket is laid down, and the gentleman takes it up to punch it.
    if (state == STAT_KIP_CLOSE) plain_.gotoAndPlay(1);
    plain_.setVisible(state == STAT_KIP_CLOSE);
    punched_.setVisible(state == STAT_KIP_OPEN);
    if (state == STAT_KIP_STAY) swipeItemHitAreaView(ITEM_ANA_CLOSE);
  }

  rt::Clip& plain_ = clip("mc_ANAclose");
  rt::Clip& punched_ = clip("mc_ANAopen");
  State state_ = STAT_KIP_STAY;
  std::optional<rt::Point> mousePoint;  ///< latched
  std::optional<rt::Point> pressedAt;   ///< where the finger came down, latched
  bool letGo = false;                   ///< the finger has been lifted, latched
  rt::Point grip;                       ///< from the finger to the ticket's origin
};
RT_CLIP_CLASS(KAKUDAI_SKY_7);

/// The workbook: the red sheet lies on its left page, and the star chart is its right one.
class ITEM_SKY_1 : public FlipItem {
 public:
  using FlipItem::FlipItem;

  void checkAllSetMC() override {
    FlipItem::checkAllSetMC();
    onTap(sheet_, [this] { sheetTapped_ = true; });
    onTap(page_, [this] { pageTapped_ = true; });
    showPages(false);
  }

  void play_loop() override {
    FlipItem::play_loop();
    if (std::exchange(sheetTapped_, false)) {
      notifyParentItemGetFlg = kRedSheet;
      sheet_.hide();
      sheatState = true;
    }
    if (std::exchange(pageTapped_, false)) notifyParentKakudaiFlg = kChartView;
    itemMC->clip("mc_kip").setVisible(pro().SKY_KIP_SWIPE_FLG);
  }

  /// A ticket let go on the open star chart is laid on it, in the chart's close-up, which opens.
  bool isItemSwipeArea() const override { return page_.visible(); }
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if ((itemNo != ITEM_ANA_CLOSE && itemNo != ITEM_ANA_OPEN) || !droppedOn(&page_, obj)) return false;
    ticketForTheChart = itemNo;
    notifyParentItemUseFlg = itemNo;
    notifyParentKakudaiFlg = kChartView;
    return true;
  }

 private:
  static constexpr int kChartView = 7;

  void flip(bool open) override {
    FlipItem::flip(open);
    showPages(open);
  }

  void showPages(bool open) {
    page_.setVisible(open);
    sheet_.setVisible(open && !sheatState);
  }

  rt::Clip& sheet_ = itemMC->clip("mc_sheat");
  rt::Clip& page_ = itemMC->clip("mc_kakudai7HitArea");
  bool sheetTapped_ = false, pageTapped_ = false;
  bool sheatState = false;  ///< the sheet has been taken
};
RT_CLIP_CLASS(ITEM_SKY_1);

/// An item that a tap uses up, for the item that was in it.
class HoldingItem : public ITEM_BASE {
 public:
  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    onTap(*itemMC, [this] { tapped_ = true; });
  }

  void play_loop() override {
    if (!std::exchange(tapped_, false)) return;
    if (!isHolding()) {
      notifyParentTalkFlg = kLowerTheLine;
      return;
    }
    notifyParentItemUseFlg = own_;
    notifyParentItemGetFlg = held_;
    notifyParentAsideFlg = handedOverNote_;
  }

 protected:
  /// `handedOverNote` is the note that says where the item went when it is used up, or 0.
  HoldingItem(const rt::Layout& layout, Item own, Item held, int handedOverNote = 0)
      : ITEM_BASE(layout), own_(own), held_(held), handedOverNote_(handedOverNote) {}
  virtual bool isHolding() const { return true; }

 private:
  Item own_, held_;
  int handedOverNote_;
  bool tapped_ = false;
};

class ITEM_SKY_5 : public HoldingItem {
 public:
  explicit ITEM_SKY_5(const rt::Layout& layout) : HoldingItem(layout, kFishingLine, kNameTag) {}

  void itemGetVisibleChange() override {
    if (std::exchange(pro().SKY_SWIPE_FLG, 0)) nameTag_.show();
  }

 private:
  bool isHolding() const override { return nameTag_.visible(); }

  rt::Clip& nameTag_ = itemMC->clip("mc_name");
};
RT_CLIP_CLASS(ITEM_SKY_5);

class ITEM_SKY_6 : public HoldingItem {
 public:
  /// The coin comes off the tag, and the tag goes back to the girl it belongs to.
  explicit ITEM_SKY_6(const rt::Layout& layout) : HoldingItem(layout, kNameTag, kCoin, kTagGivenBack) {}
};
RT_CLIP_CLASS(ITEM_SKY_6);

}  // namespace
}  // namespace tovra
