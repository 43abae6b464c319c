// Stage 7, the garden. The flower book gives the digits of the pump's lid by how many of each flower it
// shows, and the turns of the handle by the page that each is on. The fragment lies in the drained fountain.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <utility>

#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"

namespace tovra {
namespace {

enum HostTalk { kWrongTurns = 2, kPumpStopped = 3, kDrained = 4, kWaterStopped = 5, kTurnedByButtons = 6 };
enum View { kPump = 1, kDigits = 2, kHandle = 3 };

/// The pump's lid has been opened, in its close-up; the scene shows it open too.
bool lidOpened = false;
/// The flower book has been opened in its item view.
bool bookOpened = false;
/// Where the handle's turns have left its wheel's spokes, in degrees, for the open lid to show wherever it is
/// seen.
int wheelAt = 0;

class KAKUDAI_FLOWER_2;
/// The digit lock, once it is made.
const KAKUDAI_FLOWER_2* digitLock = nullptr;
/// What the dials of the digit lock show; 0 0 0 before it is made.
std::array<int, 3> digitsShown();

/// The drums on the shut lid, as they are seen from the pump and from the garden.
LockFace lidFace(const rt::Clip& lid) { return {lid, "BMP_FLOWERSTR_#", {0, 0, 0}}; }

class STAGE_FLOWER : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    const std::vector<std::string_view> props{"mc_hako", "mc_book", "mc_fountain"};
    return {
        .story = {.host = 1, .client1 = 1, .client2 = 1, .props = props, .shine = true, .ambience = kWater},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = props,
                   .shine = true,
                   .ambience = kWater,
                   .talks = {Host, Client1, Client2},
                   .zooms = {kPump},
                   .items = {1},
                   .asides = {kUnderTheWater, kFlowerBed, kTulips, kDandelions, kCherryTree, kPumpAtRest,
                              kBench, kHospital}},
        .epilogue =
            {.host = 1, .client1 = 1, .client2 = 3, .props = {"mc_hako"}, .kakera = true, .shine = false},
    };
  }

  void checkAllSetMC() override {
    STAGE_BASE::checkAllSetMC();
    shineHintHide();
    lidOpened = bookOpened = false;
    wheelAt = 0;
  }

  void stopStageObj() override {
    fountainMC.gotoAndPlay("ANIM_START");
    waterStopped_ = true;
  }

  bool play_loop() override {
    const bool busy = STAGE_BASE::play_loop();
    if (lidOpened && lid_.visible()) {
      lid_.hide();
      openLid_.show();
    }
    openLid_.clip("mc_wheel").setRotation(wheelAt);
    lidFace_.show(digitsShown());
    // The pump takes no more turns once it has stopped; a tap on it says so.
    tovra::setVisible(asideHitAreas[kPumpAtRest], inPuzzle() && waterStopped_);
    if (fountainMC.currentLabel() == "SHINE_START") {
      shineHintShow();
      stopBGMandSE();
    }
    // The water runs out also while the scene is not stepped, under the menu, and then rests beyond its
    // label.
    const bool drained =
        fountainMC.currentLabel() == "ANIM_END" || fountainMC.currentFrame() == fountainMC.totalFrames();
    if (drained && fountainMC.visible()) uncoverFragment();
    return busy;
  }

 protected:
  void onItemGet(int itemNo) override {
    STAGE_BASE::onItemGet(itemNo);
    clip("mc_book").hide();
    bookTaken_ = true;
  }

  void mcAllHide() override {
    STAGE_BASE::mcAllHide();
    kakeraHitAreaMC->hide();
  }

  /// Once the pump has stopped, she no longer speaks of the water that runs, nor he of the book's pages.
  void tapTagCheck(int code) override {
    if (code == BUTTON_HOST_TAP && waterStopped_) {
      notifyParentTalkFlg = kWaterStopped;
      return;
    }
    STAGE_BASE::tapTagCheck(code);
  }

  /// The glint in her hand is no longer drawn in the fountain.
  void onKakeraTap() override {
    STAGE_BASE::onKakeraTap();
    kakeraHitAreaMC->hide();
  }

  /// The boy lends the book while it lies on the bench, then speaks of what is still to be done with it: its
  /// opening, its flower counts, the pages of the handle's flowers, and at last the drained fountain.
  /// The children talk of names and of the handle, and once the pump has stopped, of the still fountain.
  int gateTalk(Character client, int talk) override {
    if (client == Client2)
      return waterStopped_ ? kChildrenAtTheFountain : std::min(talk, kChildrenOnTheHandle);
    if (client != Client1) return talk;
    if (waterStopped_) return kBoyAtTheFountain;
    if (lidOpened) return kBoyOnTheHandle;
    if (bookOpened) return kBoyOnTheCounts;
    return bookTaken_ ? kBoyOnTheBook : kBoyLendsTheBook;
  }

  /// The book is read, not used. Dropped on the pump, the children, the fountain or the bench that it lay on,
  /// it says so.
  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo != kBook) return;
    if (droppedOn(findClip("mc_kakudai1HitArea"), obj))
      aside(kNotForThePump);
    else if (droppedOn(findClip("mc_client2HitArea"), obj))
      aside(kSheTurnsAway);
    else if (droppedOn(asideHitAreas[kUnderTheWater], obj))
      aside(kBookStaysDry);
    else if (droppedOn(asideHitAreas[kBench], obj))
      aside(kBookLent);
  }

 private:
  static constexpr std::string_view kWater = "SE_FOUNTAIN";
  static constexpr int kBook = 1, kNotForThePump = 1, kSheTurnsAway = 2, kUnderTheWater = 3,
                       kBookStaysDry = 4, kFlowerBed = 5, kTulips = 6, kDandelions = 7, kCherryTree = 8,
                       kPumpAtRest = 9, kBench = 10, kHospital = 11, kBookLent = 12;
  static constexpr int kChildrenOnTheHandle = 2, kChildrenAtTheFountain = 3;
  static constexpr int kBoyLendsTheBook = 1, kBoyOnTheBook = 2, kBoyAtTheFountain = 3, kBoyOnTheCounts = 4,
                       kBoyOnTheHandle = 5;

  void uncoverFragment() {
    stopBGMandSE();
    fountainMC.hide();
    asideHitAreas.setVisible(kUnderTheWater, false);
    kakeraHitAreaMC->show();
    notifyParentTalkFlg = kDrained;
  }

  rt::Clip& fountainMC = clip("mc_fountain");
  rt::Clip& lid_ = clip("mc_hako").clip("mc_lid");
  rt::Clip& openLid_ = clip("mc_hako").clip("mc_lidOpen");
  LockFace lidFace_ = lidFace(lid_);
  bool bookTaken_ = false;
  bool waterStopped_ = false;
};
RT_CLIP_CLASS(STAGE_FLOWER);

/// The pump, whose lid hides the handle.
class KAKUDAI_FLOWER_1 : public InnerBox {
 public:
  using InnerBox::InnerBox;

  void checkPrearrangedItems() override {
    InnerBox::checkPrearrangedItems();
    kakudaiHitAreaHide(kHandle);
  }

  bool play_loop() override {
    lidFace_.show(digitsShown());
    openMC->clip("mc_wheel").setRotation(wheelAt);
    return InnerBox::play_loop();
  }

  void hakoRepair() override {
    InnerBox::hakoRepair();
    kakudaiHitAreaView(kHandle);
    lidOpened = true;
  }

 private:
  LockFace lidFace_ = lidFace(*closeMC);
};
RT_CLIP_CLASS(KAKUDAI_FLOWER_1);

TOVRA_DIAL(GIMMIC_FLOWER, "FLOWER", 0, 9);

/// The digits on the lid.
class KAKUDAI_FLOWER_2 : public DialLock {
 public:
  explicit KAKUDAI_FLOWER_2(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_gimmic#",
                          .answer = {2, 5, 3},
                          .guard = Guard::AfterStep,
                          .buttons = {"mc_gimmic#", kNoShrink, "SE_BUTTON_STONE"},
                          .opens = Opens::InnerBox}) {
    digitLock = this;
  }

  ~KAKUDAI_FLOWER_2() override {
    if (digitLock == this) digitLock = nullptr;
  }

  std::array<int, 3> digits() const {
    return {dial(1).getViewStr(), dial(2).getViewStr(), dial(3).getViewStr()};
  }
};
RT_CLIP_CLASS(KAKUDAI_FLOWER_2);

std::array<int, 3> digitsShown() { return digitLock ? digitLock->digits() : std::array{0, 0, 0}; }

/// The handle. Each press turns it once round.
class KAKUDAI_FLOWER_3 : public PressSequence {
 public:
  explicit KAKUDAI_FLOWER_3(const rt::Layout& layout)
      : PressSequence(layout, {.answer = {TURN_RIGHT, TURN_LEFT, TURN_LEFT, TURN_RIGHT, TURN_RIGHT},
                               .wrongTalk = kWrongTurns}) {}

  void checkPrearrangedItems() override {
    PressSequence::checkPrearrangedItems();
    for (const char* name : {"mc_leftButton", "mc_rightButton"})
      addButton(clip(name), kButtonShrink, "SE_HANDLE");
    onTap(clip("mc_handleHitArea"), [this] { handleTapped_ = true; });
    // Taken as the finger comes down: a turn that ends before it lifts would lose a tap.
    busyAreas_.each([this](int way, rt::Clip& area) {
      game().myClickManager->addEventListenerDownUp(
          area, [this, way] { waiting_ = way; }, [] {});
    });
  }

  bool play_loop() override {
    // A press while it turns waits its turn, up to a whole sequence: the handle takes it as soon as the turn
    // before it is over, and its word says that it waits. It is heard before the turn steps on, which may end
    // it in this very frame.
    if (const int way = std::exchange(waiting_, 0); way && queued_.size() < kQueued) {
      queued_.push_back(way);
      // A press on a turn that has ended since the finger came down is simply the next press.
      if (showingPress()) {
        playSE("SE_BUTTON");
        waits_.setVisible(way, true);
        words_.setVisible(way, false);
      }
    }
    if (showingPress()) turn();
    if (!showingPress() && !queued_.empty()) {
      onButton(queued_.front());
      queued_.pop_front();
    }
    // The wheel itself is not turned by hand; at rest, a tap on it says what turns it.
    if (std::exchange(handleTapped_, false) && !showingPress() && !solved_)
      notifyParentTalkFlg = kTurnedByButtons;
    return PressSequence::play_loop();
  }

 protected:
  bool accepts(int /*number*/) const override { return !showingPress(); }
  bool showingPress() const override { return rotaNum != 0; }

  void onPress(int direction) override {
    notifyParentGimmicAnim = 1;
    takeTurns(false);
    rotaNum = direction == TURN_RIGHT ? kDegreesPerStep : -kDegreesPerStep;
    turning_.setVisible(direction, true);
    busyAreas_.setAllVisible(true);
    turn();
  }

  /// A wrong sequence starts afresh, without the presses that waited.
  void onWrong() override {
    queued_.clear();
    PressSequence::onWrong();
  }

  void onSolved() override {
    queued_.clear();
    solved_ = true;
    takeTurns(false);
    notifyParentTalkFlg = kPumpStopped;
    notifyParentStopObj = kPump;
  }

 private:
  enum { TURN_LEFT = 1, TURN_RIGHT = 2 };
  static constexpr int kDegreesPerStep = 11, kFullTurn = 360, kSpoke = 72;

  /// The wheel is drawn a spoke further round than a whole turn, so that it rests where a turn has left it.
  void turn() {
    angle_ += rotaNum;
    if (std::abs(angle_) > kFullTurn) {
      wheelAt = (wheelAt + (rotaNum > 0 ? kSpoke : -kSpoke)) % kFullTurn;
      angle_ = rotaNum = 0;
      turning_.setAllVisible(false);
      busyAreas_.setAllVisible(false);
      waits_.setAllVisible(false);
      words_.setAllVisible(true);
      takeTurns(true);
      notifyParentGimmicAnim = -1;
    }
    handle_.setRotation(wheelAt + angle_ * (kFullTurn + kSpoke) / kFullTurn);
  }

  /// The buttons and their words fade while the handle turns; a press then waits, and its word says so.
  void takeTurns(bool taking) {
    setButtonsEnabled(taking);
    for (int number = 1; number <= buttonCount(); ++number)
      button(number).setAlpha(taking ? 1 : kRestingAlpha);
    words_.each([taking](int /*number*/, rt::Clip& word) { word.setAlpha(taking ? 1 : kRestingAlpha); });
  }

  static constexpr double kRestingAlpha = 0.2;
  rt::Clip& handle_ = clip("mc_handle");
  const OptionalClips words_{this, "mc_buttonWord#"};       ///< 左 and 右 under the buttons
  const OptionalClips turning_{this, "mc_turning#"};        ///< the way it turns, by the number of the way
  const OptionalClips busyAreas_{this, "mc_busy#HitArea"};  ///< over the buttons while it turns
  const OptionalClips waits_{this, "mc_buttonWait#"};       ///< in place of a refused button's word
  int rotaNum = 0;                                          ///< degrees a step, or 0 at rest
  int angle_ = 0;           ///< counted here, as a clip's rotation reads back within half a turn
  int waiting_ = 0;         ///< the way of a press made while it turns
  std::deque<int> queued_;  ///< the presses that wait for the turn before them
  static constexpr std::size_t kQueued = 4;
  bool handleTapped_ = false, solved_ = false;
};
RT_CLIP_CLASS(KAKUDAI_FLOWER_3);

/// The flower book. The boy speaks of its pages once it has been opened.
class ITEM_FLOWER_1 : public FlipItem {
 public:
  using FlipItem::FlipItem;

 private:
  void flip(bool open) override {
    FlipItem::flip(open);
    if (open) bookOpened = true;
  }
};
RT_CLIP_CLASS(ITEM_FLOWER_1);

}  // namespace
}  // namespace tovra
