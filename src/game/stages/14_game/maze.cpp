// Stage 14's game machine: a cat slides through a maze until it hits something, and must eat every fish.
// Winning shows the score, which is the clue to the lock, and reports nothing.
#include <algorithm>
#include <array>
#include <utility>

#include "game/puzzle/Stage.h"
#include "game/stages/14_game/Machine.h"

namespace tovra {
namespace {

class GIMMIC_GAME : public GIMMIC_BASE {
 public:
  enum { TAP_LEFT = 1, TAP_RIGHT = 2, TAP_UP = 3, TAP_DOWN = 4 };

  using GIMMIC_BASE::GIMMIC_BASE;

  void startInit() override { gimmicReset(); }

  void gimmicReset() override {
    for (rt::Clip* fish : sakanas) fish->show();
    maze = {};
    pending = 0;
    rest();
  }

  /// A press while the cat slides is kept, and taken as the slide ends.
  void onTap(int direction) override {
    if (nekoMoveFrame > 0) {
      pending = direction;
      return;
    }
    heading = kHeadings.at(direction - TAP_LEFT);
    Cell& at = maze.cat;
    while (defMap[at.row + heading.row][at.column + heading.column] == '.') {
      at = {at.row + heading.row, at.column + heading.column};
      nekoMoveFrame += MASS_MOVE_FRAME;
    }
  }

  /// True in the frame in which the winning slide ends. A slide takes one step too many, a bump into the
  /// wall, which the art must keep from touching the fish beyond.
  bool play_loop() override {
    if (nekoMoveFrame == 0) return false;
    neko.setPosition(neko.x() + heading.column * Maze::kCellWidth / MASS_MOVE_FRAME,
                     neko.y() + heading.row * Maze::kCellHeight / MASS_MOVE_FRAME);
    eat();
    if (++nekoAnimCnt <= nekoMoveFrame) return false;
    rest();
    if (isClear()) return true;
    if (const int next = std::exchange(pending, 0)) onTap(next);
    return false;
  }

 private:
  using Cell = Maze::Cell;
  static constexpr int MASS_MOVE_FRAME = 6;  ///< frames to a cell
  static constexpr std::array<Cell, 4> kHeadings = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
  // clang-format off
  static constexpr std::array<std::string_view, 8> defMap = {
      "########",
      "#...#..#",
      "##...#.#",
      "##.....#",
      "#..#...#",
      "#.#...##",
      "#.#....#",
      "########"};
  // clang-format on
  bool isClear() override { return std::ranges::none_of(sakanas, &rt::Clip::visible); }

  void eat() {
    for (std::size_t number = 0; number < sakanas.size(); ++number) {
      rt::Clip& fish = *sakanas[number];
      if (!fish.visible() || !fish.hitTestObject(neko)) continue;
      fish.hide();
      maze.eaten.set(number);
      playSE("SE_POINT");
    }
  }

  void rest() {
    neko.setPosition(maze.cat.column * Maze::kCellWidth, maze.cat.row * Maze::kCellHeight);
    nekoMoveFrame = nekoAnimCnt = 0;
  }

  rt::Clip& neko = clip("mc_neko");
  const std::vector<rt::Clip*> sakanas = numberedChildren(*this, "mc_sakana_#", Maze::kFish);
  Cell heading{};
  int nekoMoveFrame = 0;  ///< the length of the slide under way; 0 at rest
  int nekoAnimCnt = 0;
  int pending = 0;  ///< the direction pressed during the slide under way
};
RT_CLIP_CLASS(GIMMIC_GAME);

class KAKUDAI_GAME_4 : public Lock {
 public:
  explicit KAKUDAI_GAME_4(const rt::Layout& layout) : Lock(layout, Opens::Fragment) {}

  void checkPrearrangedItems() override {
    Lock::checkPrearrangedItems();
    // In the order of the maze's directions.
    for (const auto name : {"mc_leftButton", "mc_rightButton", "mc_upButton", "mc_downButton"})
      addButton(clip("mc_gameButton").clip(name), kButtonShrink, "SE_GAME_BUTTON");
    gameScreen.startInit();
    onTap(clip("mc_marksHitArea"), [this] { notifyParentTalkFlg = kMarksTalk; });
    onTap(clip("mc_stickyHitArea"), [this] { notifyParentTalkFlg = kStickyTalk; });
  }

  bool play_loop() override {
    const int direction = std::exchange(buttonFlg, 0);
    // Once the cat is full, the arrows still click, and the note says that the game is over.
    if (direction && clearScreen.visible()) {
      notifyParentAsideFlg = kGameOver;
    } else if (direction) {
      gameScreen.onTap(direction);
      if (!std::exchange(isFirst, true)) playSE("SE_CAT");
    }
    if (gameScreen.play_loop()) onSolved();
    return Lock::play_loop();
  }

  void gimmicReset() override {
    if (gameScreen.visible()) gameScreen.gimmicReset();
    isFirst = false;
  }

 private:
  void onButton(int number) override { buttonFlg = number; }

  void onSolved() override {
    gameScreen.hide();
    Tutility::showAndPlay(clearScreen, "ANIM_START");
    playSE("SE_GAME_CLEAR");
    notifyParenResetButton = false;
    pro().openedHako.set(kMachineView);
  }

  static constexpr int kMarksTalk = 4;   ///< her talk on the paw and the fish beside the arrows
  static constexpr int kStickyTalk = 5;  ///< her talk on the rule on the sticky note
  static constexpr int kGameOver = 12;   ///< the scene's note on the arrows once the game is won

  GIMMIC_GAME& gameScreen = child<GIMMIC_GAME>("mc_gameScreen");
  rt::Clip& clearScreen = clip("mc_clearScreen");
  bool isFirst = false;  ///< the cat has greeted the first press
};
RT_CLIP_CLASS(KAKUDAI_GAME_4);

}  // namespace
}  // namespace tovra
