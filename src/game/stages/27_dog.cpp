// Stage 27, the ward. The paw prints on the dog's cushion and his programme of tricks open the toy box. Its
// ball gets him off the bed for a moment, and the fragment was under him.
#include <algorithm>

#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum Item { kCushion = 1, kBall = 2 };
/// The scene's notes: on the boy, on the heroine before and after the dog leaves the bed, on the chart of the
/// stars on the wall, on the window, on the drip and on the light overhead.
enum Aside {
  kBoy = 1,
  kHerWaiting = 2,
  kHerAfter = 3,
  kCushionRefused = 4,
  kStars = 5,
  kWindow = 6,
  kDrip = 7,
  kCushionIsRead = 8,
  kWallPanels = 9,
  kCurtain = 10,
  kCeilingLight = 12,
  kHerWithBall = 13  ///< the ball in hand, before the dog has left the bed
};
constexpr int kToyBox = 1;  ///< its zoom view

class STAGE_DOG : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .client2 = 1, .props = {"mc_cushion"}, .shine = false},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_cushion"},
                   .shine = false,
                   .talks = {Client2},
                   .zooms = {1, 3},
                   .items = {kCushion},
                   .asides = {kBoy, kHerWaiting, kStars, kWindow, kDrip, kWallPanels, kCurtain,
                              kCeilingLight}},
        .puzzle2 = {.client1 = 2,
                    .client2 = 3,
                    .shine = true,
                    .talks = {Client2},
                    .zooms = {1, 3},
                    .asides = {kBoy, kHerAfter, kStars, kWindow, kDrip, kWallPanels, kCurtain,
                               kCeilingLight}},
        .epilogue = {.host = 2, .client1 = 3, .client2 = 4, .kakera = true, .shine = false},
        .afterStory = {.shine = false},
    };
  }

  void scenarioNazotokiDeployment() override {
    if (std::exchange(pro().notifyStageChange, 0)) nazotokiChangeFlg = true;
    nazotokiChangeFlg ? scenarioNazotoki2Deployment() : STAGE_BASE::scenarioNazotokiDeployment();
  }

  /// The room's toy box opens with the one in its view.
  bool play_loop() override {
    toyBoxMC.setVisible(!pro().openedHako[kToyBox]);
    toyBoxOpenMC.setVisible(pro().openedHako[kToyBox]);
    toyBallMC.setVisible(pro().openedHako[kToyBox] && !itemGetKeyFlg && pro().notifyStageGetItem != kBall);
    // Her own note, until the dog leaves the bed, is of what would get him off it, or of the ball once in
    // hand.
    if (inPuzzle() && !nazotokiChangeFlg) {
      asideHitAreas.setVisible(kHerWaiting, !ballInHand());
      asideHitAreas.setVisible(kHerWithBall, ballInHand());
    }
    return STAGE_BASE::play_loop();
  }

  /// The ball, given to the dog, does what a word to the pair would once the ball is there.
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo != kBall || !inPuzzle() || !STAGE_BASE::isHitTestItemObject(itemNo, obj)) return false;
    ballGiven = true;
    buttonFlg = BUTTON_CLIENT2_TAP;
    return true;
  }

  /// The cushion is for reading; let go on the dog on the bed, or on the toy box, it gets a word.
  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo != kCushion || !inPuzzle()) return;
    const rt::Clip& dog = clip("mc_client2HitArea");
    const rt::Clip& box = clip("mc_kakudai1HitArea");
    if (!nazotokiChangeFlg && dog.visible() && droppedOn(&dog, obj)) {
      aside(kCushionRefused);
    } else if (box.visible() && droppedOn(&box, obj)) {
      aside(kCushionIsRead);
    }
  }

  void scenarioNazotoki2Deployment() override {
    STAGE_BASE::scenarioNazotoki2Deployment();
    cushionMC.setVisible(cushionFlg);
    kakeraHitAreaMC->show();
  }

 private:
  static constexpr int kFetchTalk = 2;

  void mcAllHide() override {
    STAGE_BASE::mcAllHide();
    kakeraHitAreaMC->hide();
  }

  /// The boy is a person to hold an item out to; the heroine is herself.
  std::vector<int> peopleAsides() const override { return {kBoy}; }
  int herselfAside() const override {
    if (nazotokiChangeFlg) return kHerAfter;
    return ballInHand() ? kHerWithBall : kHerWaiting;
  }
  bool ballInHand() const { return itemGetKeyFlg || pro().notifyStageGetItem == kBall; }

  /// The pair's first talk, that the ball would do it, repeats until the ball is held out to them; then the
  /// fetch plays, and the ball leaves her hand as she rolls it, at its first line. A plain tap with the ball
  /// in hand is a word to them, not the ball.
  int gateTalk(Character /*client*/, int talk) override {
    if (std::exchange(pro().notifyStageGetItem, 0)) itemGetKeyFlg = true;
    int next = talk;
    if (std::exchange(ballGiven, false)) {
      next = std::max(talk, kFetchTalk);
    } else if (talk == kFetchTalk) {
      next = talk - 1;
    }
    if (next == kFetchTalk) notifyParentItemUseFlg = kBall;
    return next;
  }

  void onItemGet(int itemNo) override {
    STAGE_BASE::onItemGet(itemNo);
    cushionFlg = false;
    cushionMC.hide();
  }

  rt::Clip& cushionMC = clip("mc_cushion");
  rt::Clip& toyBoxMC = clip("mc_toyBox");
  rt::Clip& toyBoxOpenMC = clip("mc_toyBoxOpen");
  rt::Clip& toyBallMC = clip("mc_toyBall");
  bool cushionFlg = true;          ///< the cushion still lies on the floor
  bool ballGiven = false;          ///< the ball was dropped on the dog, and the talk is due
  bool nazotokiChangeFlg = false;  ///< the dog has left the bed
};
RT_CLIP_CLASS(STAGE_DOG);

/// Her talk on the cushion, let go on the toy box or its lock: it is only read.
constexpr int kCushionOnTheBox = 1;

/// The toy box.
class KAKUDAI_DOG_1 : public SaysWhereItGoes<InnerBox, kCushion, kCushionOnTheBox> {
 public:
  using SaysWhereItGoes::SaysWhereItGoes;

  void hakoRepair() override {
    SaysWhereItGoes::hakoRepair();
    pro().openedHako.set(kToyBox);
  }

 private:
  void onItemGet(int itemNo) override {
    SaysWhereItGoes::onItemGet(itemNo);
    pro().notifyStageGetItem = kBall;
  }
};
RT_CLIP_CLASS(KAKUDAI_DOG_1);

TOVRA_DIAL(GIMMIC_DOG, "DOG", 1, 5);

/// Sixteen patches, each blank or showing a trick.
class KAKUDAI_DOG_2 : public SaysWhereItGoes<DialLock, kCushion, kCushionOnTheBox> {
 public:
  explicit KAKUDAI_DOG_2(const rt::Layout& layout)
      : SaysWhereItGoes(layout, {.dials = "mc_button#",
                                 .answer = {1, 1, 1, 5, 2, 1, 1, 1, 1, 1, 4, 1, 1, 3, 1, 1},
                                 .buttons = {"mc_button#", kNoShrink},
                                 .opens = Opens::InnerBox}) {}
};
RT_CLIP_CLASS(KAKUDAI_DOG_2);

}  // namespace
}  // namespace tovra
