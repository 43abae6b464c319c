// Stage 38, the shrine in the rain. Blocks slide sideways and fall, until each row shows one band of the
// postcard that she tore up.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "game/puzzle/ShowPicture.h"
#include "game/puzzle/Stage.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "game/toolkit/MyMove.h"

namespace tovra {
namespace {

constexpr int kBox = 1;  ///< its bit in `openedHako`
enum Aside {
  kHerself = 1,
  kTheGirl = 2,
  kTheCat = 3,
  kHerselfAfterMama = 4,
  kTheStrips = 5,
  kTheBell = 6,
  kOfferingBox = 7,
  kLantern = 8,
  kPlaque = 9,
  kRopes = 10,
  kLilies = 11,
  kShrineDoors = 12,
  kPuddles = 13,
  kSlideTheBlocks = 14  ///< a block tapped, not slid
};

constexpr int kSide = 5;

/// Rows count from 0 at the top, columns from 0 at the left.
struct Place {
  int row, column, width;
};

enum Colour { BUTTON_Y = 100, BUTTON_G = 101, BUTTON_B = 102, BUTTON_R = 103, BUTTON_N = 104 };

struct BlockSetup {
  std::string_view name;
  Colour colour;
  Place start;
};

constexpr BlockSetup kBlocks[] = {
    {"mc_button_m_1", BUTTON_Y, {0, 0, 2}}, {"mc_button_s_1", BUTTON_G, {0, 2, 1}},
    {"mc_button_s_2", BUTTON_B, {0, 3, 1}}, {"mc_button_s_3", BUTTON_R, {0, 4, 1}},
    {"mc_button_s_4", BUTTON_B, {1, 1, 1}}, {"mc_button_l_1", BUTTON_Y, {1, 2, 3}},
    {"mc_button_s_5", BUTTON_R, {2, 0, 1}}, {"mc_button_s_6", BUTTON_G, {2, 1, 1}},
    {"mc_button_l_2", BUTTON_G, {2, 2, 3}}, {"mc_button_l_3", BUTTON_B, {3, 0, 3}},
    {"mc_button_l_4", BUTTON_R, {4, 2, 3}},
};

using LockPlaces = std::array<Place, std::size(kBlocks)>;
constexpr LockPlaces startPlaces() {
  LockPlaces places{};
  for (std::size_t i = 0; i < places.size(); ++i) places[i] = kBlocks[i].start;
  return places;
}
/// Where the grid's view has left each block, in the order of `kBlocks`.
LockPlaces lockNow = startPlaces();

/// The lock drawn on the box, which is seen from further off than its grid: its blocks `mc_face_<id>`, named
/// as the pieces are, stand where the grid has left them.
void showLockNow(const rt::Clip& lock) {
  static constexpr double kCellWidth = 90, kRowHeight = 66, kLeft = -225, kTop = -165;
  for (std::size_t i = 0; i < lockNow.size(); ++i) {
    const std::string_view id = kBlocks[i].name.substr(std::string_view("mc_button_").size());
    lock.clip("mc_face_" + std::string(id))
        .setPosition(kLeft + lockNow[i].column * kCellWidth, kTop + lockNow[i].row * kRowHeight);
  }
}

class STAGE_NEKO04 : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .props = {"mc_hako"}},
        .puzzle = {.client2 = 2,
                   .props = {"mc_hako"},
                   .talks = {Client2},
                   .zooms = {1},
                   .asides = {kHerself, kTheGirl, kTheCat, kHerselfAfterMama, kTheBell, kOfferingBox,
                              kLantern, kPlaque, kRopes, kLilies, kShrineDoors, kPuddles}},
        .epilogue = {.host = 2, .client2 = 3},
    };
  }

  /// The box behind the close-up opens with the one in it, and its lock shows the blocks as they stand.
  bool play_loop() override {
    const bool open = pro().openedHako[kBox];
    hakoMC.clip("mc_close").setVisible(!open);
    hakoMC.clip("mc_open").setVisible(open);
    // Open, it still shows them as they were left.
    for (const char* state : {"mc_close", "mc_open"}) showLockNow(hakoMC.clip(state).clip("mc_lock"));
    // Once her mother has spoken, she no longer thinks of asking her.
    tovra::setVisible(asideHitAreas[kHerself], inPuzzle() && !mamaHeard_);
    tovra::setVisible(asideHitAreas[kHerselfAfterMama], inPuzzle() && mamaHeard_);
    return STAGE_BASE::play_loop();
  }

  int gateTalk(Character client, int talk) override {
    if (client == Client2) mamaHeard_ = true;
    return talk;
  }

  void remove() override {
    lockNow = startPlaces();
    STAGE_BASE::remove();
  }

 private:
  rt::Clip& hakoMC = clip("mc_hako");
  bool mamaHeard_ = false;
};
RT_CLIP_CLASS(STAGE_NEKO04);

/// The box. It tells the scene when its lid lifts, and shows the lock's blocks where they stand.
class KAKUDAI_NEKO04_1 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_NEKO04_1(const rt::Layout& layout) : KAKUDAI_BASE(layout) { roomBoxBit = kBox; }

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(clip("mc_stripsHitArea"), [this] { notifyParentAsideFlg = kTheStrips; });
  }

  bool play_loop() override {
    for (rt::Clip* lock :
         {&closeMC->clip("mc_lockUnset"), &closeMC->clip("mc_lockSet"), &clip("mc_lockOpen")})
      showLockNow(*lock);
    return KAKUDAI_BASE::play_loop();
  }
};
RT_CLIP_CLASS(KAKUDAI_NEKO04_1);

enum class Direction { MOUSE_MOVE_L = 1, MOUSE_MOVE_R = 2 };
using enum Direction;

/// A block. It only shows the moves that its view has already made on the grid.
class GIMMIC_NEKO04 : public GIMMIC_BASE {
 public:
  void gimmicInit(Colour color) {
    myColor = color;
    start_ = position();
    showPicture(*this, "BMP_NEKO04STR_" + sizeName_ + "_" + std::to_string(color));
  }

  void onMove(Direction lr) { moveBy(lr == MOUSE_MOVE_L ? -kCellWidth : kCellWidth, 0, MOVE_SPEED_X); }
  void onFall(int rows) { moveBy(0, rows * kRowHeight, MOVE_SPEED_Y); }
  bool isMoving() const { return myMove.isMoving(); }

  bool play_loop() override {
    myMove.play_loop();
    return false;
  }

  void gimmicReset() override {
    myMove.moveAllStop();
    setPosition(start_);
  }

  Colour myColor = BUTTON_N;

 protected:
  GIMMIC_NEKO04(const rt::Layout& layout, std::string sizeName)
      : GIMMIC_BASE(layout), sizeName_(std::move(sizeName)) {}

 private:
  static constexpr double kCellWidth = 90, kRowHeight = 66;
  static constexpr double MOVE_SPEED_X = 0.4, MOVE_SPEED_Y = 0.6;

  void moveBy(double dx, double dy, double factor) {
    myMove.moveSet(*this, x() + dx, y() + dy, factor);
    playSE("SE_BUTTON");
  }

  std::string sizeName_;
  rt::Point start_;
  MyMove myMove;
};

struct GIMMIC_NEKO04_S : GIMMIC_NEKO04 {
  explicit GIMMIC_NEKO04_S(const rt::Layout& layout) : GIMMIC_NEKO04(layout, "S") {}
};
RT_CLIP_CLASS(GIMMIC_NEKO04_S);

struct GIMMIC_NEKO04_M : GIMMIC_NEKO04 {
  explicit GIMMIC_NEKO04_M(const rt::Layout& layout) : GIMMIC_NEKO04(layout, "M") {}
};
RT_CLIP_CLASS(GIMMIC_NEKO04_M);

struct GIMMIC_NEKO04_L : GIMMIC_NEKO04 {
  explicit GIMMIC_NEKO04_L(const rt::Layout& layout) : GIMMIC_NEKO04(layout, "L") {}
};
RT_CLIP_CLASS(GIMMIC_NEKO04_L);

/// The colour of each row.
constexpr std::array<Colour, kSide> buttonColorListAnser = {BUTTON_N, BUTTON_Y, BUTTON_G, BUTTON_B, BUTTON_R};

/// The grid on the box.
class KAKUDAI_NEKO04_2 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_NEKO04_2(const rt::Layout& layout) : KAKUDAI_BASE(layout) {
    notifyParenResetButton = true;
    lockNow = startPlaces();
    for (std::size_t i = 0; i < std::size(kBlocks); ++i)
      blocks_.push_back({&child<GIMMIC_NEKO04>(kBlocks[i].name), &kBlocks[i], lockNow[i]});
  }

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    for (Block& block : blocks_) {
      block.piece->gimmicInit(block.setup->colour);
      listenTo(block);
    }
  }

  bool play_loop() override {
    for (const Block& block : blocks_) block.piece->play_loop();
    if (std::exchange(tapped_, false) && !isSolved()) notifyParentAsideFlg = kSlideTheBlocks;
    const std::optional<Slide> slide = std::exchange(slide_, std::nullopt);
    if (!isMoveBlock() && slide) moveCheck(*slide->block, slide->direction);
    if (!isMoveBlock()) dropBlocks();
    if (!isMoveBlock() && isSolved()) notifyParentClearFlg = 1;
    blockMouseChange(!isMoveBlock() && !isSolved());
    return KAKUDAI_BASE::play_loop();
  }

  void gimmicReset() override {
    for (Block& block : blocks_) {
      block.piece->gimmicReset();
      block.place = block.setup->start;
    }
  }

 private:
  static constexpr double MOUSE_MOVE_WIDTH = 10;

  struct Block {
    GIMMIC_NEKO04* piece;
    const BlockSetup* setup;
    Place& place;  ///< its entry in `lockNow`
  };
  struct Slide {
    Block* block;
    Direction direction;
  };

  /// A flick may leave the block, or end, before any move is polled, so those count as moves too.
  void listenTo(Block& block) {
    const auto onDown = [this](const rt::PointerEvent& event) { pressX_ = event.stage.x; };
    const auto onMove = [this, &block](const rt::PointerEvent& event) { swipe(block, event.stage.x); };
    // Let go where it was pressed, the block was tapped: the note says that it slides.
    const auto onUp = [this, &block](const rt::PointerEvent& event) {
      swipe(block, event.stage.x);
      if (std::exchange(pressX_, std::nullopt)) tapped_ = true;
    };
    MyClickManager& taps = *game().myClickManager;
    taps.addEventListenerDownUp(*block.piece, onDown, onUp);
    taps.addEventListenerMove(*block.piece, onMove);
    taps.addEventListenerOut(*block.piece, onMove);
  }

  void swipe(Block& block, double x) {
    if (!pressX_ || std::abs(x - *pressX_) < MOUSE_MOVE_WIDTH) return;
    slide_ = {&block, x < *pressX_ ? MOUSE_MOVE_L : MOUSE_MOVE_R};
    pressX_.reset();
  }

  void moveCheck(Block& block, Direction lr) {
    Place& place = block.place;
    const bool left = lr == MOUSE_MOVE_L;
    if (!isFree({place.row, left ? place.column - 1 : place.column + place.width, 1})) return;
    place.column += left ? -1 : 1;
    block.piece->onMove(lr);
  }

  /// From the top down, so a block waits for the next pass if the one under it falls in this one.
  void dropBlocks() {
    for (int row = 0; row < kSide; ++row) {
      for (Block& block : blocks_) {
        if (block.place.row == row) downCheck(block);
      }
    }
  }

  void downCheck(Block& block) {
    Place& place = block.place;
    const int from = place.row;
    while (isFree({place.row + 1, place.column, place.width})) ++place.row;
    if (place.row > from) block.piece->onFall(place.row - from);
  }

  bool isFree(Place cells) const {
    if (cells.row >= kSide || cells.column < 0 || cells.column + cells.width > kSide) return false;
    return std::ranges::none_of(blocks_, [&](const Block& block) {
      const Place& held = block.place;
      return held.row == cells.row && held.column < cells.column + cells.width &&
             cells.column < held.column + held.width;
    });
  }

  /// Each colour has just enough cells to fill its row.
  bool isSolved() const {
    return std::ranges::all_of(blocks_, [](const Block& block) {
      return block.piece->myColor == buttonColorListAnser[block.place.row];
    });
  }

  bool isMoveBlock() const {
    return std::ranges::any_of(blocks_, [](const Block& block) { return block.piece->isMoving(); });
  }

  void blockMouseChange(bool enabled) {
    for (const Block& block : blocks_) block.piece->setInputEnabled(enabled);
  }

  std::vector<Block> blocks_;
  std::optional<double> pressX_;  ///< where the press began, until it has been used for its one slide
  std::optional<Slide> slide_;    ///< latched
  bool tapped_ = false;           ///< a block was let go where it was pressed
};
RT_CLIP_CLASS(KAKUDAI_NEKO04_2);

}  // namespace
}  // namespace tovra
