// Stage 23, the sweet shop. The memo in her purse tells how many of each coin she has; they open the till,
// and the ticket in it is exchanged for the jelly.
#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

constexpr int kPurse = 1, kMemo = 2;
enum Till { kTillSet = 1, kTillOpen = 2 };  ///< bits of `openedHako`, as the till's close-up has left it

class KAKUDAI_JELLY_3;
/// The counter's close-up, once it is made.
const KAKUDAI_JELLY_3* counter = nullptr;
/// The ticket has been laid on the plate.
bool ticketHanded();
/// The ticket was let go on the counter in the room, and goes to the plate as its close-up opens.
bool ticketSent = false;
/// The counts that the till's dials were left at, 1 for each before they are turned.
constexpr std::array<int, 4> kUncounted{1, 1, 1, 1};
std::array<int, 4> tillCounts = kUncounted;
/// The dials drawn on the till, which show what was counted in their close-up.
LockFace tillFace(const rt::Clip& till) { return {till.clip("mc_front"), "BMP_JELLYSTR_#", {1, 1, 1, 1}}; }

class STAGE_JELLY : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    const std::vector<std::string_view> shop{"mc_obj1", "mc_obj2"};
    return {
        .story = {.host = 1, .client1 = 1, .props = shop},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = shop,
                   .talks = {Client1, Client2},
                   .zooms = {1, 3},
                   .asides = {kWatching, kPaidWatching, kKeeperWaits, kKeeperPlate, kKeeperBusy, 11, 12, 13,
                              14, 15, 16, 18}},  // and the street
        .epilogue = {.host = 2, .client1 = 1, .client2 = 3, .kakera = true},
    };
  }

  /// The till in the room is as its close-up has left it, also while that is open.
  bool play_loop() override;

  /// The plate on the counter takes the ticket in its close-up, which a drop on the counter opens; the ticket
  /// is laid on the plate there. Held out to the girl or to the keeper, it goes to the plate before her too.
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (STAGE_BASE::isHitTestItemObject(itemNo, obj)) return true;
    if (itemNo != kTicketNo || !inPuzzle()) return false;
    if (!openZoomForDrop(kCounter, obj)) {
      if (!droppedOnOrUnder(&girlArea_, obj) && !droppedOnOrUnder(keeperArea(), obj)) return false;
      kakudaiFlg = kCounter;
    }
    ticketSent = true;
    return true;
  }

  /// The purse and the memo, let go on the girl, the keeper or the till, get a word true to whether she has
  /// paid.
  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    if (!inPuzzle() || (itemNo != kPurse && itemNo != kMemo)) return;
    const bool paid = pro().openedHako[kTillOpen];
    if (droppedOnOrUnder(&girlArea_, obj)) aside(itemNo == kPurse ? kPurseLater : paid ? kPaid : kMemoIsOurs);
    if (droppedOnOrUnder(keeperArea(), obj)) aside(keeperAside());
    if (droppedOnOrUnder(&tillArea_, obj)) aside(paid ? kPaid : kTillCounts);
  }

 private:
  enum Aside {
    kWatching = 1,
    kKeeperBusy = 2,
    kPaidWatching = 3,
    kBoyPaid = 4,
    kPurseLater = 5,
    kMemoIsOurs = 6,
    kTillCounts = 7,
    kPaid = 8,
    kKeeperWaits = 9,
    kKeeperPlate = 10
  };
  static constexpr int kTicketNo = 3, kCounter = 3;
  static constexpr int kWaitingForTheJelly = 4;  ///< the girl's talk once the ticket is handed over

  /// The keeper's word: the fare, then the plate, then the jelly that she has gone to fetch.
  int keeperAside() const {
    if (ticketHanded()) return kKeeperBusy;
    return pro().openedHako[kTillOpen] ? kKeeperPlate : kKeeperWaits;
  }
  const rt::Clip* keeperArea() const { return asideHitAreas[keeperAside()]; }

  void tapTagCheck(int code) override;
  /// The girl asks where the ticket goes until it is handed over, and then waits for the jelly.
  int gateTalk(Character client, int talk) override {
    if (client == Client1) boyTalk_ = talk;
    if (client == Client2) {
      return ticketHanded() ? kWaitingForTheJelly : std::min(talk, kWaitingForTheJelly - 1);
    }
    return talk;
  }

  void remove() override {
    tillCounts = kUncounted;
    ticketSent = false;
    STAGE_BASE::remove();
  }

  rt::Clip& shutTill_ = clip("mc_obj1");
  LockFace tillFace_ = tillFace(shutTill_);
  rt::Clip& setDials_ = shutTill_.clip("mc_tillSet");
  rt::Clip& boxOnTray_ = clip("mc_obj2").clip("mc_boxOnTray");
  rt::Clip& openTill_ = clip("mc_tillOpen");
  rt::Clip& coins_ = clip("mc_client2_2").clip("mc_coins");
  const rt::Clip& girlArea_ = clip("mc_client2HitArea");
  const rt::Clip& tillArea_ = clip("mc_kakudai1HitArea");
  int boyTalk_ = 0;  ///< the boy's last talk
};
RT_CLIP_CLASS(STAGE_JELLY);

/// A close-up of the till or its dials, which takes neither the purse nor the memo: let go on it, either gets
/// a word, host talk 2 of what the dials ask until the till is open, and talk 3 that she has paid.
template <class View>
class CountsNotCoins : public View {
 public:
  using View::View;

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (View::isHitTestItem(itemNo, obj)) return true;
    if ((itemNo == kPurse || itemNo == kMemo) && this->dropsAllowed() && droppedOnOrUnder(this, obj))
      this->notifyParentTalkFlg = pro().openedHako[kTillOpen] ? kPaidTalk : kCountTalk;
    return false;
  }

 private:
  static constexpr int kCountTalk = 2, kPaidTalk = 3;
};

/// The till. Once it is open, its dials have done their work, and a tap on them says that she has paid.
class KAKUDAI_JELLY_1 : public CountsNotCoins<InnerBox> {
 public:
  using CountsNotCoins<InnerBox>::CountsNotCoins;

  void checkPrearrangedItems() override {
    CountsNotCoins<InnerBox>::checkPrearrangedItems();
    onTap(paidArea_, [this] { notifyParentTalkFlg = kPaidTalk; });
  }

  bool play_loop() override {
    face_.show(tillCounts);
    paidArea_.setVisible(openMC->visible());
    return CountsNotCoins<InnerBox>::play_loop();
  }

  void hakoOpen() override {
    CountsNotCoins<InnerBox>::hakoOpen();
    pro().openedHako.set(kTillSet);
  }

  void hakoRepair() override {
    CountsNotCoins<InnerBox>::hakoRepair();
    pro().openedHako.set(kTillOpen);
  }

  /// The stage's own box, the jelly's, is handed over without a sound; the till's lid clicks open.
  void startOpenSe() override { playSE("SE_OPEN_METAL_BOX"); }

 private:
  static constexpr int kPaidTalk = 3;
  LockFace face_ = tillFace(*closeMC);
  rt::Clip& paidArea_ = clip("mc_paidHitArea");
};
RT_CLIP_CLASS(KAKUDAI_JELLY_1);

TOVRA_DIAL(GIMMIC_JELLY, "JELLY", 1, 9);

/// The dials of the till, for coins of 500, 100, 50 and 10 yen.
class KAKUDAI_JELLY_2 : public CountsNotCoins<DialLock> {
 public:
  explicit KAKUDAI_JELLY_2(const rt::Layout& layout)
      : CountsNotCoins<DialLock>(layout, {.dials = "mc_number#",
                                          .answer = {2, 5, 3, 3},
                                          .guard = Guard::BeforeStep,
                                          .buttons = {"mc_button#", kButtonShrink, "SE_SWITCH_ON"},
                                          .opens = Opens::InnerBox,
                                          .shows = tillCounts}) {}
};
RT_CLIP_CLASS(KAKUDAI_JELLY_2);

/// The counter. The ticket is exchanged for the box while the player is not looking.
class KAKUDAI_JELLY_3 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_JELLY_3(const rt::Layout& layout) : KAKUDAI_BASE(layout) { counter = this; }

  ~KAKUDAI_JELLY_3() override {
    if (counter == this) counter = nullptr;
  }

  bool ticketHanded() const { return state_ == State::STAT_HAKO; }
  /// The ticket still lies on the plate, in sight: the box is brought once the player looks away.
  bool ticketInSight() const { return ticket_.visible() && Tutility::inSight(ticket_); }

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onKeyedTap(*closeMC, TAP_HAKO, [this] { notifyParentClearFlg = 1; });
    onTap(clip("mc_sweetsHitArea"), [this] { buttonFlg = TAP_SWEETS; });
    onTap(clip("mc_plateHitArea"), [this] { buttonFlg = TAP_PLATE; });
    onTap(clip("mc_norenHitArea"), [this] { notifyParentAsideFlg = kNoren; });
    onTap(ticket_, [this] { buttonFlg = TAP_PLATE; });  // the ticket on the plate is the plate's
  }

  bool play_loop() override {
    if (buttonFlg == TAP_SWEETS) {
      buttonFlg = 0;
      notifyParentTalkFlg = kCrossedOff;
    }
    // The plate says where the ticket goes, once it lies there that the jelly is to come, and once the box
    // has taken its place, that the box is the jelly.
    if (buttonFlg == TAP_PLATE) {
      buttonFlg = 0;
      if (closeMC->visible()) {
        notifyParentAsideFlg = kBoxForTheTicket;
      } else {
        notifyParentTalkFlg = ticketHanded() ? kJellyToCome : kTicketHere;
      }
    }
    return KAKUDAI_BASE::play_loop();
  }

  void dispReset() override {
    KAKUDAI_BASE::dispReset();
    closeMC->setVisible(state_ == State::STAT_HAKO);
    ticket_.hide();
    if (std::exchange(ticketSent, false)) takeTicket();
  }

  /// Only the ticket has a drop area.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return false;
    takeTicket();
    return true;
  }

 private:
  enum class State { STAT_NOMAL = 1, STAT_HAKO = 3 };
  static constexpr int TAP_HAKO = 1, TAP_SWEETS = 2, TAP_PLATE = 3;
  static constexpr int kNoren = 17;                        ///< the scene's note for the shop's curtain
  static constexpr int kBoxForTheTicket = 20;              ///< and for the plate once the box is on it
  static constexpr int kCrossedOff = 4;                    ///< the host talk of the other sweets
  static constexpr int kTicketHere = 5, kJellyToCome = 6;  ///< her talks on the plate

  void takeTicket() {
    ticket_.show();
    state_ = State::STAT_HAKO;
    notifyParentTalkFlg = 1;
  }

  rt::Clip& ticket_ = clip("mc_ticket");
  State state_ = State::STAT_NOMAL;
};
RT_CLIP_CLASS(KAKUDAI_JELLY_3);

bool ticketHanded() { return counter && counter->ticketHanded(); }
/// The box stands on the tray once the ticket is handed and no longer in sight on the counter's plate.
bool boxOnTheTray() { return ticketHanded() && !counter->ticketInSight(); }

// Once the till is open, the boy, heard once, has no more to say of its lock.
void STAGE_JELLY::tapTagCheck(int code) {
  if (code == BUTTON_CLIENT1_TAP && inPuzzle() && pro().openedHako[kTillOpen] && boyTalk_ > 0)
    return aside(kBoyPaid);
  STAGE_BASE::tapTagCheck(code);
}

bool STAGE_JELLY::play_loop() {
  const bool busy = STAGE_BASE::play_loop();
  const bool open = pro().openedHako[kTillOpen];
  tillFace_.show(tillCounts);
  if (inPuzzle()) shutTill_.setVisible(!open);
  setDials_.setVisible(pro().openedHako[kTillSet]);
  boxOnTray_.setVisible(inPuzzle() && boxOnTheTray());
  openTill_.setVisible(inPuzzle() && open);
  // Paid, she has no coins left in hand, and the heroine thinks no more of the counting.
  coins_.setVisible(!open);
  tovra::setVisible(asideHitAreas[kWatching], inPuzzle() && !open);
  tovra::setVisible(asideHitAreas[kPaidWatching], inPuzzle() && open);
  for (const int word : {kKeeperWaits, kKeeperPlate, kKeeperBusy})
    tovra::setVisible(asideHitAreas[word], inPuzzle() && word == keeperAside());
  return busy;
}

/// The purse, with the memo in it; open and emptied, it has a note.
class ITEM_JELLY_1 : public ITEM_BASE {
 public:
  using ITEM_BASE::ITEM_BASE;

  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    onKeyedTap(*closeMC, TAP_CLOSE, [this] { touchFlg = TAP_CLOSE; });
    onKeyedTap(memo_, TAP_MEMO, [this] { touchFlg = TAP_MEMO; });
    memo_.hide();
  }

  void play_loop() override {
    const int touch = std::exchange(touchFlg, 0);
    if (touch == TAP_CLOSE) {
      playSE("SE_GAMA_OPEN");
      showOpen(true);
      memo_.show();
    } else if (touch == TAP_MEMO) {
      memo_.hide();
      notifyParentItemGetFlg = kMemo;
    }
    noteAreas.setVisible(kEmptied, openMC->visible() && !memo_.visible());
  }

 private:
  static constexpr int TAP_MEMO = 1, TAP_CLOSE = 2;
  static constexpr int kEmptied = 22;  ///< the scene's note for the open purse, once the memo is out

  rt::Clip& memo_ = itemMC->clip("mc_item2GetArea");  ///< the memo is drawn inside its area
  int touchFlg = 0;
};
RT_CLIP_CLASS(ITEM_JELLY_1);

/// The memo, which two taps unfold for good; open, it has a note.
class ITEM_JELLY_2 : public ITEM_BASE {
 public:
  using ITEM_BASE::ITEM_BASE;

  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    for (const int fold : {TOUCH_SMALL, TOUCH_NORMAL})
      onKeyedTap(*folds_[fold - 1], fold, [this, fold] { touchFlg = fold; });
    showFold(TOUCH_SMALL);
  }

  void play_loop() override {
    const int touched = std::exchange(touchFlg, 0);
    if (touched == 0) return;
    playSE("SE_PHOTO_RETURN");
    showFold(touched + 1);
  }

 private:
  static constexpr int TOUCH_SMALL = 1, TOUCH_NORMAL = 2, TOUCH_BIG = 3;
  static constexpr int kUnfoldedNote = 21;  ///< the scene's note for the memo once it is open

  void showFold(int shown) {
    for (int fold = TOUCH_SMALL; fold <= TOUCH_BIG; ++fold) folds_[fold - 1]->setVisible(fold == shown);
    noteAreas.setVisible(kUnfoldedNote, shown == TOUCH_BIG);
  }

  const std::array<rt::Clip*, TOUCH_BIG> folds_{&itemMC->clip("mc_memoSmall"), &itemMC->clip("mc_memoNormal"),
                                                &itemMC->clip("mc_memoBig")};
  int touchFlg = 0;
};
RT_CLIP_CLASS(ITEM_JELLY_2);

}  // namespace
}  // namespace tovra
