// Stage 10, the classroom. An umbrella hooks four paper balloons down from the ceiling, and the folding steps
// on the blackboard give the order in which to pull them.
#include <algorithm>

#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

constexpr int ITEM_KASA = 1;
enum Zoom { kBlackboard = 1, kCeiling = 2, kBalloons = 3 };
enum HostTalk { kOutOfReach = 1, kHooked = 2, kWrongOrder = 3, kSamples = 4 };
/// The scene's notes. The clock and the speaker are seen in the ceiling's close-up too, and the chalk in the
/// blackboard's.
enum Aside {
  kBalloonsOutOfReach = 1,
  kLookingRound = 2,
  kCrayons = 7,
  kNoticeBoard = 8,
  kBucket = 9,
  kPlant = 10,
  kClock = 11,
  kMotto = 12,
  kSpeaker = 13,
  kLibrary = 14,
  kChalkCat = 15,
  kChalkTray = 16,
  kFoldingSteps = 17,
  kBalloonsDown = 19,
  kDesks = 20,
  kBoyLooking = 21,
  kBoyBalloonsDown = 22,
  kCeilingLights = 23,
  kWindow = 24
};

class STAGE_ORIGAMI : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .client2 = 1, .props = {"mc_stageObj1", "mc_stageObj2"}},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_stageObj1", "mc_stageObj2"},
                   .talks = {Client2},
                   .zooms = {kBlackboard, kCeiling},
                   .items = {ITEM_KASA},
                   .asides = {kLookingRound, 3, 4, 5, 6, kCrayons, kNoticeBoard, kBucket, kPlant, kClock,
                              kMotto, kSpeaker, kLibrary, kDesks, kCeilingLights,
                              kWindow}},  // and the fallen cranes
        .epilogue = {.host = 2, .client1 = 3, .client2 = 3, .props = {"mc_umbrellaLeft"}, .kakera = true},
    };
  }

  /// The umbrella has caught the strings. Nothing can be tapped until the balloons are down, not even the
  /// shelf that they sink past.
  void stopStageObj() override {
    highBalloons.gotoAndPlay("ANIM_START");
    hitAreaHide(Client2);
    kakudaiHitAreaFalse(kBlackboard);
    setAsidesTaken(false);
  }

  bool play_loop() override {
    if (highBalloons.visible() && highBalloons.currentLabel() == "ANIM_END") {
      highBalloons.hide();
      Tutility::showAndPlay(lowBalloons, "ANIM_START");
      animFlg = true;
    }
    if (animFlg && lowBalloons.currentLabel() == "ANIM_END") {
      animFlg = false;
      hitAreaDisp(Client2);
      kakudaiHitAreaTrue(kBlackboard);
      kakudaiHitAreaDisp(kBalloons);
      setAsidesTaken(true);
    }
    // Her note, and the boy's, send her after the balloons until they are down.
    const bool down = balloonsDown();
    tovra::setVisible(asideHitAreas[kLookingRound], inPuzzle() && !down);
    tovra::setVisible(asideHitAreas[kBalloonsDown], inPuzzle() && down);
    tovra::setVisible(asideHitAreas[kBoyLooking], inPuzzle() && !down);
    tovra::setVisible(asideHitAreas[kBoyBalloonsDown], inPuzzle() && down);
    return STAGE_BASE::play_loop();
  }

 private:
  std::vector<int> peopleAsides() const override { return {kBoyLooking, kBoyBalloonsDown}; }
  int herselfAside() const override { return balloonsDown() ? kBalloonsDown : kLookingRound; }
  bool balloonsDown() const { return lowBalloons.visible() && !animFlg; }

  void setAsidesTaken(bool taken) {
    asideHitAreas.each([&](int number, rt::Clip&) { asideHitAreas.setInput(number, taken); });
  }

  void mcAllHide() override {
    STAGE_BASE::mcAllHide();
    setAsidesTaken(true);
    lowBalloons.hide();
    for (rt::Clip* balloons : {&highBalloons, &lowBalloons}) balloons->gotoAndStop(1);
  }

  void onItemGet(int itemNo) override {
    STAGE_BASE::onItemGet(itemNo);
    clip("mc_stageObj1").hide();
  }

  /// The umbrella hooks the balloons only in the close-up of the ceiling. Dropped on them here, it says so.
  /// Once the balloons are down, the girl no longer asks whether Hinata can reach them.
  int gateTalk(Character client, int talk) override {
    return client == Client2 && talk == 1 && lowBalloons.visible() ? 2 : talk;
  }

  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    rt::Clip& ceiling = clip("mc_kakudai2HitArea");
    if (itemNo == ITEM_KASA && ceiling.visible() && droppedOn(&ceiling, obj)) aside(kBalloonsOutOfReach);
  }

  rt::Clip& highBalloons = clip("mc_stageObj2");
  rt::Clip& lowBalloons = clip("mc_stageObj3");
  bool animFlg = false;  ///< the balloons are settling
};
RT_CLIP_CLASS(STAGE_ORIGAMI);

/// The blackboard. A tap on the samples has her look at them.
class KAKUDAI_ORIGAMI_1 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    samples_.each([this](int /*number*/, rt::Clip& sample) {
      onTap(sample, [this] { notifyParentTalkFlg = kSamples; });
    });
    onTap(clip("mc_catHitArea"), [this] { notifyParentAsideFlg = kChalkCat; });
    onTap(clip("mc_stepsHitArea"), [this] { notifyParentAsideFlg = kFoldingSteps; });
    for (const char* tray : {"mc_chalkHitArea", "mc_eraserHitArea"})
      onTap(clip(tray), [this] { notifyParentAsideFlg = kChalkTray; });
  }

 private:
  const OptionalClips samples_{this, "mc_sample#HitArea"};
};
RT_CLIP_CLASS(KAKUDAI_ORIGAMI_1);

/// The balloons under the ceiling. Its "open box" is the picture of the umbrella hooked into their loop.
class KAKUDAI_ORIGAMI_2 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    for (rt::Clip* spot : {&talkSpot, &loopSpot}) onTap(*spot, [this] { talkFlg = true; });
    onTap(clip("mc_clockHitArea"), [this] { notifyParentAsideFlg = kClock; });
    onTap(clip("mc_speakerHitArea"), [this] { notifyParentAsideFlg = kSpeaker; });
  }

  bool play_loop() override {
    const bool idle = KAKUDAI_BASE::play_loop();
    if (notifyParentClearEffectEndFlg) {
      notifyParentTalkFlg = kHooked;
      notifyParentStopObj = kCeiling;
    }
    if (std::exchange(talkFlg, false)) notifyParentTalkFlg = kOutOfReach;
    return idle;
  }

  /// Only the umbrella has a drop area.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return false;
    notifyParentClearFlg = notifyParentNotClearFlg = 1;
    talkSpot.hide();
    loopSpot.hide();
    return true;
  }

 private:
  rt::Clip& talkSpot = clip("mc_talk1HitArea");  ///< the balloons, clear of the clock and the vent
  rt::Clip& loopSpot = clip("mc_loopHitArea");   ///< their strings and loop, between those
  bool talkFlg = false;
};
RT_CLIP_CLASS(KAKUDAI_ORIGAMI_2);

/// The four balloons. Each sinks when it is pressed; in the right order they fly off and leave the fragment.
class KAKUDAI_ORIGAMI_3 : public OrderedButtons {
 public:
  explicit KAKUDAI_ORIGAMI_3(const rt::Layout& layout)
      : OrderedButtons(layout, {.answer = {TAP_PUPLE, TAP_PINK, TAP_ORANGE, TAP_BLUE},
                                .buttons = {"mc_gimmic#", kNoShrink, "SE_PON"}}) {}

  bool play_loop() override {
    if (notifyParentGimmicAnim > 0 && !presses().empty() &&
        button(presses().back()).currentLabel() == "DOWN_END")
      notifyParentGimmicAnim = -1;
    if (gimmicClearFlg && allShow("CLEAR_END")) {
      gimmicClearFlg = false;
      kakeraDispCheck();
    }
    const bool idle = OrderedButtons::play_loop();
    if (std::exchange(refused, false)) playAll("UP_START");
    return idle;
  }

 private:
  enum { TAP_PINK = 1, TAP_ORANGE = 2, TAP_BLUE = 3, TAP_PUPLE = 4 };

  void mark(int number, bool pressed) override {
    OrderedButtons::mark(number, pressed);
    if (!pressed) return button(number).gotoAndStop("DOWN_START");
    button(number).gotoAndPlay("DOWN_START");
    notifyParentGimmicAnim = 1;
  }

  bool showingPress() const override { return !allShow("DOWN_END"); }

  void onWrong() override {
    notifyParentTalkFlg = kWrongOrder;
    refused = true;
  }

  void onSolved() override {
    OrderedButtons::onSolved();
    playAll("CLEAR_START");
    playSE("SE_BALLOON");
    gimmicClearFlg = true;
  }

  bool allShow(std::string_view label) const {
    return std::ranges::all_of(balloons, [label](rt::Clip* one) { return one->currentLabel() == label; });
  }

  void playAll(std::string_view label) {
    for (rt::Clip* balloon : balloons) balloon->gotoAndPlay(label);
  }

  const std::vector<rt::Clip*> balloons = numberedChildren(*this, "mc_gimmic#", TAP_PUPLE);
  bool gimmicClearFlg = false;  ///< the balloons are flying off
  bool refused = false;         ///< they are to rise again, once the reset has freed them
};
RT_CLIP_CLASS(KAKUDAI_ORIGAMI_3);

}  // namespace
}  // namespace tovra
