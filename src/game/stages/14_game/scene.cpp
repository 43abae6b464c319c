// Stage 14, the ward after lights-out. The score for winning the maze, read from the opposite bed, opens the
// box in the bottom drawer.
#include <algorithm>

#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"
#include "game/stages/14_game/Machine.h"

namespace tovra {
namespace {

constexpr int kCabinetView = 2;  ///< its bit in `openedHako`, once the box in its bottom drawer is open

/// A picture of the machine away from its own view: the maze as the game left it until it is won, then the
/// score.
class MachinePicture {
 public:
  explicit MachinePicture(const rt::Clip& holder)
      : maze_(holder.clip("mc_maze")),
        score_(holder.clip("mc_score")),
        fish_(numberedChildren(maze_, "mc_fish_#", Maze::kFish)),
        cat_(maze_.clip("mc_cat")),
        catStart_(cat_.position()) {}

  void show() const {
    const bool won = pro().openedHako[kMachineView];
    maze_.setVisible(!won);
    score_.setVisible(won);
    for (std::size_t number = 0; number < fish_.size(); ++number)
      fish_[number]->setVisible(!maze.eaten[number]);
    // The cat is drawn on its first cell; the cells are scaled as it is.
    const auto [row, column] = maze.cat;
    cat_.setPosition(catStart_.x + (column - Maze::kCatStart.column) * Maze::kCellWidth * cat_.scaleX(),
                     catStart_.y + (row - Maze::kCatStart.row) * Maze::kCellHeight * cat_.scaleY());
  }

 private:
  rt::Clip& maze_;
  rt::Clip& score_;
  const std::vector<rt::Clip*> fish_;
  rt::Clip& cat_;
  const rt::Point catStart_;
};

class STAGE_GAME : public STAGE_BASE {
 public:
  explicit STAGE_GAME(const rt::Layout& layout) : STAGE_BASE(layout) {
    cabinet = {};
    maze = {};
  }

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_obj1"}},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_obj1"},
                   .talks = {Client2},
                   .zooms = {1, 2},
                   .asides = {kHer, kHim, kDrawing, kCranes, kStars, kWindow, kNameCards, kCallPanels, kStool,
                              kCeilingLight}},
        .epilogue = {.host = 2, .client1 = 3, .client2 = 3, .props = {"mc_obj1"}, .kakera = true},
    };
  }

  /// The machine and the cabinet seen from afar follow their close-ups, also while those are open.
  bool play_loop() override {
    machine.show();
    // The box in the bottom drawer opens with the one in the cabinet's close-up.
    const bool boxOpen = pro().openedHako[kCabinetView];
    topOut.setVisible(cabinet.topOut);
    bottomOut.setVisible(cabinet.bottomOut && !boxOpen);
    bottomOpen.setVisible(cabinet.bottomOut && boxOpen);
    farReels.show(cabinetDigits());  // the box in the drawer shows its reels as they were turned
    // Her note sends her to the bottom drawer until it is out; his leaves the game to her until it is won.
    const bool won = pro().openedHako[kMachineView];
    tovra::setVisible(asideHitAreas[kHer], inPuzzle() && !cabinet.bottomOut);
    tovra::setVisible(asideHitAreas[kHerBoxInSight], inPuzzle() && cabinet.bottomOut);
    tovra::setVisible(asideHitAreas[kHim], inPuzzle() && !won);
    tovra::setVisible(asideHitAreas[kHimAfterTheWin], inPuzzle() && won);
    return STAGE_BASE::play_loop();
  }

 protected:
  /// Once the score shows, the children speak of it instead of the score to come.
  int gateTalk(Character /*client*/, int talk) override {
    const bool won = pro().openedHako[kMachineView];
    // Once the game is won, the children no longer tell how it is played, nor promise its score.
    if (won && talk == kHowToPlay) return kDrawers;
    if (won && talk == kScoreToCome) return kScoreShown;
    return !won && talk == kScoreShown ? kScoreToCome : talk;
  }

 private:
  enum { kHer = 1, kHim = 2, kHerBoxInSight = 3, kHimAfterTheWin = 4 };
  /// What the room itself has to say.
  enum {
    kDrawing = 5,
    kCranes = 6,
    kStars = 7,
    kWindow = 8,
    kNameCards = 9,
    kCallPanels = 10,
    kStool = 11,
    kCeilingLight = 13
  };
  static constexpr int kHowToPlay = 1, kDrawers = 2;       ///< the children's first talks
  static constexpr int kScoreToCome = 3, kScoreShown = 4;  ///< the children's talks about the score
  const MachinePicture machine{clip("mc_obj1")};
  rt::Clip& topOut = clip("mc_topOut");
  rt::Clip& bottomOut = clip("mc_bottomOut");
  LockFace farReels{bottomOut.clip("mc_tin"), "BMP_GAMEREEL_#", {0, 0, 0, 0}};
  rt::Clip& bottomOpen = clip("mc_bottomOpen");
};
RT_CLIP_CLASS(STAGE_GAME);

/// The machine on its stool, close up; it shows the score once the maze is won.
class KAKUDAI_GAME_1 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(clip("mc_stickyHitArea"), [this] { notifyParentTalkFlg = kStickyTalk; });
  }

  bool play_loop() override {
    machine.show();
    return KAKUDAI_BASE::play_loop();
  }

 private:
  static constexpr int kStickyTalk = 5;  ///< her talk on the rule on the sticky note
  const MachinePicture machine{*this};
};
RT_CLIP_CLASS(KAKUDAI_GAME_1);

/// The bedside cabinet. Its "shut box" is the bottom drawer pulled out, which the top drawer can cover.
class KAKUDAI_GAME_2 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_GAME_2(const rt::Layout& layout) : KAKUDAI_BASE(layout) { roomBoxBit = kCabinetView; }

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(topHitArea, [this] { buttonFlg = TAP_TOP_OPEN; });
    onTap(topMC, [this] { buttonFlg = TAP_TOP_CLOSE; });
    onTap(btmHitArea, [this] { buttonFlg = TAP_BTM_OPEN; });
    onTap(*closeMC, [this] { buttonFlg = TAP_BTM_CLOSE; });
    onTap(coveredTin, [this] { notifyParentTalkFlg = kTopInTheWay; });
    // What lies in the top drawer is looked at; the rest of the drawer shuts it.
    onTap(drawingArea, [this] { notifyParentTalkFlg = kHerDrawing; });
    onTap(batteriesArea, [this] { notifyParentTalkFlg = kBatteries; });
  }

  bool play_loop() override {
    if (const int tapped = std::exchange(buttonFlg, 0)) {
      bool& drawerOut =
          tapped == TAP_TOP_OPEN || tapped == TAP_TOP_CLOSE ? cabinet.topOut : cabinet.bottomOut;
      drawerOut = tapped == TAP_TOP_OPEN || tapped == TAP_BTM_OPEN;
      playSE(drawerOut ? "SE_HIKIDASI_O" : "SE_HIKIDASI_C");
      showDrawers();
    }
    reels.show(cabinetDigits());
    return KAKUDAI_BASE::play_loop();
  }

  void dispReset() override {
    KAKUDAI_BASE::dispReset();
    showDrawers();
  }

 private:
  enum { TAP_TOP_OPEN = 1, TAP_TOP_CLOSE = 2, TAP_BTM_OPEN = 3, TAP_BTM_CLOSE = 4 };
  static constexpr int kLockView = 3;
  enum {
    kTopInTheWay = 1,  ///< her talks: the top drawer keeps her hand from the box,
    kHerDrawing = 2,   ///< the drawing in the top drawer,
    kBatteries = 3,    ///< and the batteries beside it
  };

  void showDrawers() {
    const auto [topOut, bottomOut, _] = cabinet;
    topMC.setVisible(topOut);
    topHitArea.setVisible(!topOut);
    drawingArea.setVisible(topOut);
    batteriesArea.setVisible(topOut);
    closeMC->setVisible(bottomOut);
    btmHitArea.setVisible(!bottomOut);
    kakudaiHitAreas.setActive(kLockView, bottomOut && !topOut);
    coveredTin.setVisible(bottomOut && topOut);
  }

  rt::Clip& topMC = clip("mc_top");
  rt::Clip& topHitArea = clip("mc_topHitArea");
  rt::Clip& btmHitArea = clip("mc_bottomHitArea");
  rt::Clip& coveredTin = clip("mc_coveredTinHitArea");  ///< the box, while the top drawer hangs over it
  rt::Clip& drawingArea = clip("mc_drawingHitArea");
  rt::Clip& batteriesArea = clip("mc_batteriesHitArea");
  LockFace reels{closeMC->clip("mc_lockUnset"), "BMP_GAMEREEL_#", {0, 0, 0, 0}};
};
RT_CLIP_CLASS(KAKUDAI_GAME_2);

}  // namespace
}  // namespace tovra
