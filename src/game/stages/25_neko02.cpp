// Stage 25, the level crossing. On the parcel's board the girl, the boy and the cat all slide together; it
// opens when the first two stand each on their own place.
#include <algorithm>

#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

/// The scene's notes: on the crossing, on the waiting train, on the heroine, by the road and on the clock;
/// and on the parcel's tag, which its close-up raises.
enum Aside { kCrossing = 1, kTrain = 2, kHer = 3, kRoadside = 4, kClock = 5, kTag = 6 };

class STAGE_NEKO02 : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_train", "mc_lamps"}, .ambience = "SE_FUMIKIRI"},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_train", "mc_hako"},
                   .talks = {Client1, Client2},
                   .zooms = {1},
                   .asides = {kCrossing, kTrain, kHer, kRoadside, kClock}},
        .epilogue = {.host = 2, .client1 = 3, .client2 = 3},
    };
  }

  void scenarioNazotokiDeployment() override {
    STAGE_BASE::scenarioNazotokiDeployment();
    stopBGMandSE();
  }

  bool play_loop() override;

  void remove() override {
    pro().NEKO02_PIECES = {};
    STAGE_BASE::remove();
  }
};
RT_CLIP_CLASS(STAGE_NEKO02);

/// A cell, counted from 1 at the top left, or a step between cells.
struct Cell {
  int row, column;

  bool operator==(const Cell&) const = default;
  Cell operator+(Cell step) const { return {row + step.row, column + step.column}; }
};

constexpr int MASS_MAX = 5, PEACE_NUM = 3;
/// Where the blue, the red and the green piece stand.
using Places = std::array<Cell, PEACE_NUM>;

constexpr Places kStart{{{1, 1}, {3, 5}, {2, 4}}};
constexpr Cell kBlueGoal{3, 1}, kRedGoal{1, 4};
constexpr std::array<Cell, 6> kBlocks{{{1, 3}, {2, 1}, {4, 1}, {4, 2}, {4, 5}, {5, 4}}};
/// The arrows, in the order of their buttons: left, up, right and down.
constexpr std::array<Cell, 4> kSteps{{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};

bool isFloor(Cell cell) {
  return cell.row >= 1 && cell.row <= MASS_MAX && cell.column >= 1 && cell.column <= MASS_MAX &&
         std::ranges::count(kBlocks, cell) == 0;
}

constexpr double kPitch = 59;
constexpr int kMiddle = 3;
/// The middle of a cell, on a board whose origin is its middle.
rt::Point centreOf(Cell cell) { return {kPitch * (cell.column - kMiddle), kPitch * (cell.row - kMiddle)}; }

/// Where the board's pieces stand now, as the board last laid them out.
Places livePlaces() {
  const auto& pieces = pro().NEKO02_PIECES;
  if (pieces[0] == 0) return kStart;
  Places places{};
  for (int i = 0; i < PEACE_NUM; ++i) places[i] = {pieces[i] / 10, pieces[i] % 10};
  return places;
}

/// A small copy of the board, on the parcel, follows the board.
void showPieces(const rt::Clip& copy) {
  const Places places = livePlaces();
  for (int i = 0; i < PEACE_NUM; ++i) copy.clip(numbered("mc_mini#", i + 1)).setPosition(centreOf(places[i]));
}

bool solved(const Places& places) { return places[0] == kBlueGoal && places[1] == kRedGoal; }

constexpr int kParcelView = 1;  ///< its bit in `openedHako`, once its ribbon is undone

/// The parcel in the scene comes open with the one in its view.
bool STAGE_NEKO02::play_loop() {
  const rt::Clip& parcel = clip("mc_hako");
  for (const std::string_view look : {"mc_shut", "mc_opened"}) {
    showPieces(parcel.clip(look).clip("mc_board"));
    parcel.clip(look).setVisible((look == "mc_opened") == pro().openedHako[kParcelView]);
  }
  return STAGE_BASE::play_loop();
}

/// The parcel, with the copy on its side.
class KAKUDAI_NEKO02_1 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_NEKO02_1(const rt::Layout& layout) : KAKUDAI_BASE(layout) { roomBoxBit = kParcelView; }

  bool play_loop() override {
    showPieces(clip("mc_board"));
    showPieces(closeMC->clip("mc_board"));
    return KAKUDAI_BASE::play_loop();
  }
};
RT_CLIP_CLASS(KAKUDAI_NEKO02_1);

/// A piece moves if there is floor beyond the line of pieces in front of it.
Places moveMassCheck(const Places& before, Cell step) {
  Places after = before;
  for (Cell& piece : after) {
    Cell beyond = piece + step;
    while (std::ranges::count(before, beyond) > 0) beyond = beyond + step;
    if (isFloor(beyond)) piece = piece + step;
  }
  return after;
}

/// A piece, in a holder whose origin is the middle of the board.
class GIMMIC_NEKO02 : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;

  void noInit(int number) { addCentredBmp(*this, numbered("BMP_NEKO02STR_#", number)); }
  void standOn(Cell cell) { setPosition(centreOf(cell)); }
};
RT_CLIP_CLASS(GIMMIC_NEKO02);

/// The board.
class KAKUDAI_NEKO02_2 : public Lock {
 public:
  explicit KAKUDAI_NEKO02_2(const rt::Layout& layout) : Lock(layout, Opens::Fragment) {}

  void checkPrearrangedItems() override {
    Lock::checkPrearrangedItems();
    addButtons({"mc_button#"}, kSteps.size());
    for (int i = 0; i < PEACE_NUM; ++i) pieces_[i]->noInit(i + 1);
    place(kStart);
  }

  bool play_loop() override {
    if (const int arrow = std::exchange(buttonFlg, 0)) press(kSteps[arrow - 1]);
    nudge();
    if (solved(places_)) onSolved();
    return Lock::play_loop();
  }

  void gimmicReset() override {
    nudgeFrames_ = 0;
    place(kStart);
  }

 private:
  void onButton(int number) override { buttonFlg = number; }

  /// A piece that cannot go bumps against what stops it, so that a press that moves nothing is seen.
  void press(Cell step) {
    const Places before = places_;
    place(moveMassCheck(before, step));
    for (int i = 0; i < PEACE_NUM; ++i) stuck_[i] = places_[i] == before[i];
    nudgeStep_ = step;
    nudgeFrames_ = kNudgeFrames;
  }

  void nudge() {
    if (nudgeFrames_ == 0) return;
    --nudgeFrames_;
    const double reach = kNudge * nudgeFrames_ / kNudgeFrames;
    for (int i = 0; i < PEACE_NUM; ++i) {
      if (!stuck_[i]) continue;
      const rt::Point at = centreOf(places_[i]);
      pieces_[i]->setPosition(at.x + reach * nudgeStep_.column, at.y + reach * nudgeStep_.row);
    }
  }

  void place(const Places& places) {
    places_ = places;
    for (int i = 0; i < PEACE_NUM; ++i) {
      pieces_[i]->standOn(places[i]);
      pro().NEKO02_PIECES[i] = places[i].row * 10 + places[i].column;
    }
    // The girl and the boy light up on their own places.
    board_.clip("mc_home1").setVisible(places[0] == kBlueGoal);
    board_.clip("mc_home2").setVisible(places[1] == kRedGoal);
  }

  static constexpr int kNudgeFrames = 6;
  static constexpr double kNudge = 9;
  rt::Clip& board_ = clip("mc_board");

  const std::vector<GIMMIC_NEKO02*> pieces_ =
      numberedChildren<GIMMIC_NEKO02>(clip("mc_board"), "mc_peace#", PEACE_NUM);
  Places places_ = kStart;
  std::array<bool, PEACE_NUM> stuck_{};  ///< the pieces that the last press left where they were
  Cell nudgeStep_{};
  int nudgeFrames_ = 0;
};
RT_CLIP_CLASS(KAKUDAI_NEKO02_2);

}  // namespace
}  // namespace tovra
