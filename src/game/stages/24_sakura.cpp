// Stage 24, the garden. Petals and hot water make four blossoms in a cup, each one petal short; the knobs of
// the box turn a petal to each gap.
#include <algorithm>
#include <array>
#include <utility>

#include "game/puzzle/Stage.h"
#include "game/toolkit/MyMove.h"

namespace tovra {
namespace {

enum Item { ITEM_TOWEL = 1, ITEM_SAKURA = 2, ITEM_CUP = 3, ITEM_STICK = 4, ITEM_HISYAKU = 5, ITEM_OYU = 6 };
/// The scene's notes for the tea set's close-ups.
enum ViewAside {
  kKettleOpen = 5,
  kLidOff = 6,
  kBlossomsInTheCup = 7,
  kNoLadleYet = 11,
  kJoinInHand = 14,
  kLadleEmpty = 15
};
constexpr int kKettle = 3;  ///< its bit in `openedHako`, once its lid is off
constexpr int kBox = 5;     ///< its bit in `openedHako`, once its lid lifts
/// Where the ladle pushes the kettle's lid, in the kettle's close-up.
constexpr double kLidPushedX = 44, kLidPushedY = 4, kLidPushedDegrees = 7;

/// The angles at which the box's knobs were left, in the order of its buttons. The box is drawn with them
/// wherever it is seen shut.
constexpr std::array<double, 4> kKnobsAtStart{};
std::array<double, 4> knobsLeftAt = kKnobsAtStart;
/// Turns the knobs of a front drawn with `sakura.front` to where they were left.
void showKnobs(const rt::Clip& front) {
  for (int i = 0; i < std::ssize(knobsLeftAt); ++i)
    front.clip(numbered("mc_seat#", i + 1)).clip("mc_knob").setRotation(knobsLeftAt[i]);
}

class KAKUDAI_SAKURA_3;
class KAKUDAI_SAKURA_4;
/// The kettle's and the cup's close-ups, once they are made.
const KAKUDAI_SAKURA_3* kettle = nullptr;
const KAKUDAI_SAKURA_4* teaCup = nullptr;
/// Whether the ladle has been dipped in the kettle.
bool ladleDipped();
/// Whether the ladle was dipped while the lid was on, which it has pushed aside.
bool kettleLidPushed();
/// Whether the drink in the cup is finished.
bool teaMade();
/// Shows what the cup holds on its pictures from the side.
void showCupFrom(rt::Clip& view);
/// The petals or the hot water let go over the cup in the kettle's close-up, for the cup's close-up to take
/// as it opens; 0 when none waits.
int handedToCup = 0;

class STAGE_SAKURA : public STAGE_BASE {
 public:
  explicit STAGE_SAKURA(const rt::Layout& layout) : STAGE_BASE(layout) { itemGetKeyNo = ITEM_HISYAKU; }

  Phases phases() const override {
    constexpr std::string_view fountain = "SE_FOUNTAIN";
    const std::vector<std::string_view> props{"mc_hako", "mc_nodate"};
    std::vector<std::string_view> puzzleProps = props;
    puzzleProps.push_back("mc_item2Lying");  // the petals on the rim, until they are taken
    return {
        .story = {.host = 1, .client1 = 1, .client2 = 1, .props = props, .ambience = fountain},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = puzzleProps,
                   .ambience = fountain,
                   .talks = {Client1, Client2},
                   .zooms = {1, 2, 3, 5},
                   .asides = {kWatching, kUmbrella, kBloomed, kCherryTree, kButterfly, kHedge, kDrift,
                              kDriftGathered, kHospital}},
        .epilogue = {.host = 2,
                     .client1 = 3,
                     .client2 = 3,
                     .props = {"mc_nodate"},
                     .kakera = true,
                     .ambience = fountain},
    };
  }

  void checkAllSetMC() override {
    STAGE_BASE::checkAllSetMC();
    pro().setMergeItemVec(ITEM_CUP, ITEM_STICK, ITEM_HISYAKU);
  }

  /// The tea set in the room is as its close-ups have left it, also while they are open. In the epilogue the
  /// cup is in the pair's hands, and the box stands open.
  bool play_loop() override {
    const bool lidOff = pro().openedHako[kKettle];
    kettleLidMC.setVisible(!lidOff);
    const bool pushed = kettleLidPushed();
    kettleLidMC.setX(lidAt_.first + (pushed ? kLidPushedX * kKettleScale : 0));
    kettleLidMC.setY(lidAt_.second + (pushed ? kLidPushedY * kKettleScale : 0));
    kettleLidMC.setRotation(pushed ? kLidPushedDegrees : 0);
    nodateMC.clip("mc_kettleOpen").setVisible(lidOff);
    showCupFrom(nodateMC.clip("mc_cup"));
    nodateMC.clip("mc_cup").setVisible(getSceneStat() <= STAT_SCENARIO_NAZOTOKI);
    const bool boxOpen = pro().openedHako[kBox];
    hakoMC.clip("mc_shut").setVisible(!boxOpen);
    hakoMC.clip("mc_opened").setVisible(boxOpen);
    showKnobs(hakoMC.clip("mc_shut").clip("mc_front"));
    // Her note speaks of the petals blooming until they have bloomed.
    tovra::setVisible(asideHitAreas[kWatching], inPuzzle() && !teaMade());
    tovra::setVisible(asideHitAreas[kBloomed], inPuzzle() && teaMade());
    // And the drift's, of the petals on the fountain until they are taken.
    tovra::setVisible(asideHitAreas[kDrift], inPuzzle() && petalsMC.visible());
    tovra::setVisible(asideHitAreas[kDriftGathered], inPuzzle() && !petalsMC.visible());
    return STAGE_BASE::play_loop();
  }

  /// The tea set takes what is brought to it in its close-up, which a drop on it in the room opens; what goes
  /// into the cup opens the cup's close-up over it, and goes in there.
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (STAGE_BASE::isHitTestItemObject(itemNo, obj)) return true;
    if (itemNo != ITEM_TOWEL && itemNo != ITEM_SAKURA && itemNo != ITEM_HISYAKU && itemNo != ITEM_OYU)
      return false;
    if (!openZoomForDrop(kTeaSet, obj) || (itemNo != ITEM_SAKURA && itemNo != ITEM_OYU)) return false;
    cupWanted = true;
    handedToCup = itemNo;
    return true;
  }

  /// No one gives advice for what has been done: the boy speaks of the ladle's handle once it is found and
  /// stops speaking of the ladle once its halves are joined, and the pair of the petals, the lid and the cup
  /// once they are past. The lid is past once it is off, or once the water is dipped without it.
  int gateTalk(Character client, int talk) override {
    if (client == Client1) {
      if (itemGetKeyFlg || ladleDipped()) return kBoyOnTheKnobs;
      return stickMC.visible() ? std::min(talk, kBoyOnTheKnobs) : kBoyOnTheHandle;
    }
    if (teaMade()) return kPairOnTheBlossoms;
    if (pro().openedHako[kKettle] || ladleDipped()) return kPairOnTheCup;
    const int next = talk == 1 && !petalsMC.visible() ? kPairOnTheLid : std::min(talk, kPairOnTheCup);
    // Once the handkerchief is in hand, they no longer wonder where one was seen.
    return next == kPairOnTheLid && !towelMC.visible() ? kPairWithTheTowel : next;
  }

 public:
  /// Set by a drop in the room that the cup takes: the kettle's close-up opens the cup's.
  static inline bool cupWanted = false;

 private:
  static constexpr int kTeaSet = 3;
  enum Aside {
    kWatching = 1,
    kUmbrella = 2,
    kBloomed = 3,
    kCherryTree = 4,
    kButterfly = 8,
    kHedge = 9,
    kDrift = 12,
    kDriftGathered = 16,
    kHospital = 17
  };
  static constexpr int kBoyOnTheKnobs = 2, kBoyOnTheHandle = 3;
  static constexpr int kPairOnTheLid = 2, kPairOnTheCup = 3, kPairOnTheBlossoms = 4, kPairWithTheTowel = 5;
  static constexpr double kKettleScale = 0.36;  ///< of the kettle in the room, to its close-up

  void remove() override {
    cupWanted = false;
    handedToCup = 0;
    knobsLeftAt = kKnobsAtStart;
    STAGE_BASE::remove();
  }

  rt::Clip& petalsMC = clip("mc_item2Lying");
  rt::Clip& towelMC = clip("mc_item1Lying");
  rt::Clip& stickMC = clip("mc_item4Lying");

  rt::Clip& nodateMC = clip("mc_nodate");
  rt::Clip& kettleLidMC = nodateMC.clip("mc_kettleLid");
  const std::pair<double, double> lidAt_{kettleLidMC.x(), kettleLidMC.y()};
  rt::Clip& hakoMC = clip("mc_hako");
};
RT_CLIP_CLASS(STAGE_SAKURA);

/// The kettle, whose lid is too hot to lift with bare hands.
class KAKUDAI_SAKURA_3 : public FindView {
 public:
  using FindView::FindView;

  explicit KAKUDAI_SAKURA_3(const rt::Layout& layout) : FindView(layout) { kettle = this; }

  ~KAKUDAI_SAKURA_3() override {
    if (kettle == this) kettle = nullptr;
  }

  bool dipped() const { return isItemUse(ITEM_HISYAKU); }
  bool lidPushed() const { return dipped() && !hakoClearedFlag; }

  void checkPrearrangedItems() override {
    FindView::checkPrearrangedItems();
    towel_.hide();
    swipeItemHitAreaView(ITEM_TOWEL);
    onTap(clip("mc_brazierHitArea"), [this] { notifyParentTalkFlg = kCoals; });
    // The kettle answers with its lid on, pushed aside or not, and off; with its lid off, the lid on the
    // handkerchief has a note too.
    const auto kettleTapped = [this] {
      if (hakoClearedFlag) {
        notifyParentAsideFlg = kKettleOpen;
      } else {
        notifyParentTalkFlg = kHotLid;
      }
    };
    for (rt::Clip* area :
         {itemSwipeHitAreas[ITEM_TOWEL], itemSwipeHitAreas[ITEM_HISYAKU], &clip("mc_kettleHitArea")})
      onTap(*area, kettleTapped);
    onTap(openMC->clip("mc_lidHitArea"), [this] { notifyParentAsideFlg = kLidOff; });
  }

  void hakoRepair() override {
    FindView::hakoRepair();
    pro().openedHako.set(kKettle);
  }

  bool play_loop() override {
    if (std::exchange(STAGE_SAKURA::cupWanted, false)) dispKakudai(kCup);
    showCupFrom(*this);
    const bool pushed = lidPushed();
    lid_.setX(pushed ? kLidPushedX : 0);
    lid_.setY(pushed ? kLidPushedY : 0);
    lid_.setRotation(pushed ? kLidPushedDegrees : 0);
    gapSteam_.setVisible(pushed);
    return FindView::play_loop();
  }

  /// Only the handkerchief and the ladle have drop areas. What is let go on the cup goes into it, in the
  /// cup's close-up, which opens; the stick put to the vessel lying here picks the vessel up, so that the two
  /// can be fitted in the slots. The cup takes what the finger lets go on it, as well as what the picture
  /// above the finger covers.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!FindView::isHitTestItem(itemNo, obj)) {
      if (!dropsAllowed()) return false;
      const rt::Clip* cup = kakudaiHitAreas[kCup];
      if ((itemNo == ITEM_SAKURA || itemNo == ITEM_OYU) && cup && cup->visible() &&
          droppedOnOrUnder(cup, obj)) {
        handedToCup = itemNo;
        dispKakudai(kCup);
        return true;
      }
      if (itemNo == ITEM_SAKURA && droppedOn(this, obj)) notifyParentTalkFlg = kPetalsInTheCup;
      const rt::Clip* vessel = itemGetAreas[ITEM_CUP];
      if (itemNo == ITEM_STICK && vessel && vessel->visible() && droppedOnOrUnder(vessel, obj)) {
        onItemGet(ITEM_CUP);
        notifyParentAsideFlg = kJoinInHand;
        return false;
      }
      // The vessel or the stick alone, held to the kettle or the cup, is told what it lacks; so is the ladle
      // held to the cup before it has dipped.
      if ((itemNo == ITEM_CUP || itemNo == ITEM_STICK) && droppedOn(this, obj))
        notifyParentAsideFlg = kNoLadleYet;
      if (itemNo == ITEM_HISYAKU && cup && cup->visible() && droppedOnOrUnder(cup, obj))
        notifyParentAsideFlg = kLadleEmpty;
      return false;
    }
    swipeItemHitAreaHide(itemNo);
    if (itemNo == ITEM_TOWEL) {
      towel_.show();
      notifyParentClearFlg = notifyParentNotClearFlg = 1;
    } else {
      // Dipped with the lid still on, the ladle's rim has pushed the lid aside; she says so.
      if (!hakoClearedFlag) notifyParentTalkFlg = kPushedTheLid;
      notifyParentItemGetFlg = ITEM_OYU;
    }
    return true;
  }

 private:
  static constexpr int kCup = 4;
  static constexpr int kHotLid = 1;          ///< her talk on the lid, too hot for bare hands
  static constexpr int kPetalsInTheCup = 3;  ///< her talk when the petals are let go beside the cup
  static constexpr int kPushedTheLid = 4;    ///< her talk when the ladle is dipped past the lid
  static constexpr int kCoals = 5;           ///< her talk on the brazier under the kettle

  rt::Clip& lid_ = closeMC->clip("mc_lid");
  rt::Clip& towel_ = lid_.clip("mc_towel");
  rt::Clip& gapSteam_ = closeMC->clip("mc_gapSteam");
};
RT_CLIP_CLASS(KAKUDAI_SAKURA_3);

/// The cup, which takes the petals and the hot water in either order.
class KAKUDAI_SAKURA_4 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_SAKURA_4(const rt::Layout& layout) : KAKUDAI_BASE(layout) { teaCup = this; }

  ~KAKUDAI_SAKURA_4() override {
    if (teaCup == this) teaCup = nullptr;
  }

  bool holds(int itemNo) const { return isItemUse(itemNo); }
  bool finished() const { return holds(ITEM_SAKURA) && holds(ITEM_OYU); }

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    // Looked into before the tea is made, the cup says what it takes.
    onTap(*closeMC, [this] {
      if (!finished()) notifyParentTalkFlg = kOnlyTea;
    });
    onTap(*openMC, [this] { notifyParentAsideFlg = kBlossomsInTheCup; });
    showContents();
  }

  /// What was let go over the cup in the kettle's close-up goes in as the cup is seen.
  bool play_loop() override {
    if (const int handed = std::exchange(handedToCup, 0); handed && !isItemUse(handed)) {
      itemUse(handed);
      taken(handed);
    }
    return KAKUDAI_BASE::play_loop();
  }

  /// Only the petals and the hot water go in; anything else let go on the cup is turned away with her word.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!KAKUDAI_BASE::isHitTestItem(itemNo, obj)) {
      if (dropsAllowed() && itemNo != ITEM_SAKURA && itemNo != ITEM_OYU) notifyParentTalkFlg = kOnlyTea;
      return false;
    }
    taken(itemNo);
    return true;
  }

 private:
  static constexpr int kOnlyTea = 2;

  /// The hot water pours in; the petals settle on the bottom of the empty cup, and on the water in silence.
  void taken(int itemNo) {
    if (itemNo == ITEM_OYU) playSE("SE_WATER_IN");
    if (itemNo == ITEM_SAKURA && !isItemUse(ITEM_OYU)) playSE("SE_DISH");
    showContents();
  }

  void showContents() {
    closeMC->clip("mc_sakura").setVisible(isItemUse(ITEM_SAKURA));
    closeMC->clip("mc_oyu").setVisible(isItemUse(ITEM_OYU));
    showBox(isItemUse(ITEM_SAKURA) && isItemUse(ITEM_OYU));
  }
};
RT_CLIP_CLASS(KAKUDAI_SAKURA_4);

/// The box with the fragment, its knobs where they were left. The one in the room opens with it.
class KAKUDAI_SAKURA_5 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_SAKURA_5(const rt::Layout& layout) : KAKUDAI_BASE(layout) { roomBoxBit = kBox; }

  bool play_loop() override {
    showKnobs(closeMC->clip("mc_lockUnset"));
    return KAKUDAI_BASE::play_loop();
  }
};
RT_CLIP_CLASS(KAKUDAI_SAKURA_5);

bool ladleDipped() { return kettle && kettle->dipped(); }
bool kettleLidPushed() { return kettle && kettle->lidPushed(); }
bool teaMade() { return teaCup && teaCup->finished(); }

void showCupFrom(rt::Clip& view) {
  view.clip("mc_cupWater").setVisible(teaCup && teaCup->holds(ITEM_OYU));
  view.clip("mc_cupPetals").setVisible(teaCup && teaCup->holds(ITEM_SAKURA));
}

/// A knob that turns by an eighth at each tap. One tap during a turn is kept for when it ends; while it
/// waits the knob stands dimmed, and a further tap is answered with a dull click and not counted.
class GIMMIC_SAKURA : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;

  void onTap(int /*key*/) override {
    if (tapped_) return playSE("SE_KATI_MODOSU");
    tapped_ = true;
    if (turn_.isMoving()) setAlpha(kWaitingAlpha);
  }

  /// True while the knob is at rest.
  bool play_loop() override {
    if (turn_.isMoving()) {
      turn_.play_loop();
      return false;
    }
    if (!std::exchange(tapped_, false)) return true;
    setAlpha(1);
    playSE("SE_DIAL");
    turn_.moveRotationSet(*this, kTurnDegrees);
    return false;
  }

  void gimmicReset() override {
    turn_.moveAllStop();
    setRotation(0);
  }

  bool gimmicCheck(int ans) const { return rotation() == ans; }
  double angle() const { return rotation(); }

 private:
  static constexpr double kTurnDegrees = 45;
  static constexpr double kWaitingAlpha = 0.55;

  MyMove turn_;
  bool tapped_ = false;
};
RT_CLIP_CLASS(GIMMIC_SAKURA);

/// The four knobs of the box.
class KAKUDAI_SAKURA_6 : public Lock {
 public:
  explicit KAKUDAI_SAKURA_6(const rt::Layout& layout) : Lock(layout, Opens::Fragment) {}

  void checkPrearrangedItems() override {
    Lock::checkPrearrangedItems();
    addButtons({kKnobs, kNoShrink, ""}, std::ssize(knobs_));
  }

  bool play_loop() override {
    bool resting = true;
    for (auto* knob : knobs_) resting &= knob->play_loop();
    std::ranges::transform(knobs_, knobsLeftAt.begin(), &GIMMIC_SAKURA::angle);
    if (resting && std::ranges::equal(knobs_, anserVec, &GIMMIC_SAKURA::gimmicCheck)) onSolved();
    return Lock::play_loop();
  }

  void gimmicReset() override {
    for (auto* knob : knobs_) knob->gimmicReset();
  }

 private:
  static constexpr std::string_view kKnobs = "mc_button#";
  static constexpr std::array anserVec{-45, 180, 90, 45};

  void onButton(int number) override { knobs_[number - 1]->onTap(number); }

  const std::vector<GIMMIC_SAKURA*> knobs_ = numberedChildren<GIMMIC_SAKURA>(*this, kKnobs, anserVec.size());
};
RT_CLIP_CLASS(KAKUDAI_SAKURA_6);

}  // namespace
}  // namespace tovra
