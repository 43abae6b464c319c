// Stage 34, the roof. The cat's box has nine rooms with one door each. Rooms of a colour turn together, and
// the key is led through them, from door to facing door.
#include <array>

#include "game/puzzle/BoxStages.h"
#include "game/puzzle/ShowPicture.h"
#include "game/puzzle/Stage.h"
#include "game/toolkit/MyMove.h"

namespace tovra {
namespace {

constexpr int kBox = 1;  ///< its bit in `openedHako`
/// The key still waits in its slot beside the rooms, as the box's shutter shows it.
bool keyInItsSlot = true;

/// The heroine, the crack in the sky and the roof's door have a word of their own.
class STAGE_NEKO03 : public CatStage {
 public:
  explicit STAGE_NEKO03(const rt::Layout& layout) : CatStage(layout) { keyInItsSlot = true; }

  /// The box behind the close-up opens with the one in it.
  bool play_loop() override {
    const bool open = pro().openedHako[kBox];
    hakoMC.clip("mc_close").setVisible(!open);
    hakoMC.clip("mc_open").setVisible(open);
    hakoMC.clip("mc_close").clip("mc_shutter").clip("mc_slotKey").setVisible(keyInItsSlot);
    return CatStage::play_loop();
  }

 protected:
  Phases phases() const override {
    Phases all = CatStage::phases();
    all.puzzle.asides = {1, 2, 3, 4, 5, 6, 7, 8};
    return all;
  }

 private:
  rt::Clip& hakoMC = clip("mc_hako");
};
RT_CLIP_CLASS(STAGE_NEKO03);

/// The box. It tells the scene when it opens.
class KAKUDAI_NEKO03_1 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_NEKO03_1(const rt::Layout& layout) : KAKUDAI_BASE(layout) { roomBoxBit = kBox; }

  bool play_loop() override {
    closeMC->clip("mc_lockUnset").clip("mc_slotKey").setVisible(keyInItsSlot);
    return KAKUDAI_BASE::play_loop();
  }
};
RT_CLIP_CLASS(KAKUDAI_NEKO03_1);

enum Colour { COLOR_Y = 1, COLOR_R = 2, COLOR_G = 3, COLOR_B = 4 };
/// How a room is turned. Its door faces left, up, right or down.
enum Rot { ROT_0 = 1, ROT_90 = 2, ROT_180 = 3, ROT_270 = 4 };
constexpr int kQuarterTurn = 90;

Rot turned(Rot rot, int quarters) { return static_cast<Rot>((rot - 1 + quarters) % ROT_270 + 1); }

/// A room.
class GIMMIC_NEKO03_1 : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;

  void setUp(Colour colour, Rot rot) {
    myColor = colour;
    defRot = rot;
    showPicture(dialMC, numbered("BMP_NEKO03STR_#", colour));
    gimmicReset();
  }

  Colour getMyColor() const { return myColor; }
  /// It changes as a turn starts.
  Rot getMyRot() const { return myRot; }

  void onTap(int /*key*/) override { turnLatched = true; }

  /// True while it rests.
  bool play_loop() override {
    if (turning) {
      mover.play_loop();
      turning = mover.isMoving();
      return false;
    }
    if (!std::exchange(turnLatched, false)) return true;
    playSE("SE_DIAL");
    mover.moveRotationSet(*this, kQuarterTurn);
    myRot = turned(myRot, 1);
    turning = true;
    return false;
  }

  void gimmicReset() override {
    mover.moveAllStop();
    myRot = defRot;
    setRotation((myRot - 1) * kQuarterTurn);
    keyMC.hide();
  }

  rt::Clip& dialMC = clip("mc_dial");
  rt::Clip& keyMC = clip("mc_key");

 private:
  Colour myColor = COLOR_Y;
  Rot myRot = ROT_0, defRot = ROT_0;
  MyMove mover;
  bool turning = false, turnLatched = false;
};
RT_CLIP_CLASS(GIMMIC_NEKO03_1);

class KAKUDAI_NEKO03_2 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_NEKO03_2(const rt::Layout& layout) : KAKUDAI_BASE(layout) {
    notifyParenResetButton = true;
  }

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    for (int no = 1; no <= BUTTON_NUM; ++no) {
      tile(no).setUp(colorList[no - 1], defRotList[no - 1]);
      onKeyedTap(tile(no).dialMC, no, [this, no] { buttonFlg = no; });
      onKeyedTap(tile(no).keyMC, no, [this, no] { keyFlg = no; });
    }
    onKeyedTap(slideKeyMC, kOutside, [this] { keyFlg = kOutside; });
  }

  bool play_loop() override {
    // A cross stays on a stuck key until the next press on the board.
    if (buttonFlg != 0 || keyFlg != 0) settle();
    if (const int no = std::exchange(buttonFlg, 0)) turn(tile(no).getMyColor());
    for (auto* room : tiles) room->play_loop();
    if (std::exchange(keyFlg, 0) == keyPlace) keyPlace == kOutside ? enter() : walk();
    keyInItsSlot = keyPlace == kOutside;
    tremble();
    return KAKUDAI_BASE::play_loop();
  }

  void gimmicReset() override {
    settle();
    for (auto* room : tiles) room->gimmicReset();
    leave(0);
  }

 private:
  static constexpr int BUTTON_NUM = 9, kSide = 3, kOutside = 99;
  static constexpr rt::Point kExit{177, 103};
  static constexpr std::array colorList{COLOR_Y, COLOR_R, COLOR_B,  //
                                        COLOR_Y, COLOR_G, COLOR_G,  //
                                        COLOR_B, COLOR_G, COLOR_G};
  static constexpr std::array defRotList{ROT_270, ROT_180, ROT_270,  //
                                         ROT_180, ROT_270, ROT_180,  //
                                         ROT_270, ROT_270, ROT_90};

  GIMMIC_NEKO03_1& tile(int no) const { return *tiles.at(no - 1); }

  void turn(Colour colour) {
    // The key outside, though hidden, keeps the heading that the key has on screen.
    if (keyPlace != kOutside && tile(keyPlace).getMyColor() == colour) {
      slideKeyMC.setRotation(slideKeyMC.rotation() + kQuarterTurn);
    }
    for (auto* room : tiles) {
      if (room->getMyColor() == colour) room->onTap(0);
    }
  }

  void enter() {
    if (tile(1).getMyRot() != ROT_0) return refuse(slideKeyMC);
    slideKeyMC.hide();
    tile(1).keyMC.show();
    keyPlace = 1;
    playSE(kStepSound);
  }

  void leave(int heading) {
    if (keyPlace != kOutside) tile(keyPlace).keyMC.hide();
    slideKeyMC.setRotation(heading);
    slideKeyMC.show();
    keyPlace = kOutside;
    playSE(kStepSound);
  }

  /// The room that a door of room `no` looks at; 0 for the outer wall.
  static int neighbour(int no, Rot door) {
    const int column = (no - 1) % kSide + (door == ROT_180) - (door == ROT_0);
    const int row = (no - 1) / kSide + (door == ROT_270) - (door == ROT_90);
    return column >= 0 && column < kSide && row >= 0 && row < kSide ? row * kSide + column + 1 : 0;
  }

  void walk() {
    const Rot door = tile(keyPlace).getMyRot();
    if (keyPlace == 1 && door == ROT_0) return leave(0);
    if (keyPlace == BUTTON_NUM && door == ROT_180) return solve();
    const int next = neighbour(keyPlace, door);
    if (next == 0 || tile(next).getMyRot() != turned(door, 2)) return refuse(tile(keyPlace).keyMC);
    tile(keyPlace).keyMC.hide();
    tile(next).keyMC.setRotation(slideKeyMC.rotation() - tile(next).rotation());
    tile(next).keyMC.show();
    keyPlace = next;
    playSE(kStepSound);
  }

  /// A key that goes on into the next room, or out, says so.
  static constexpr std::string_view kStepSound = "SE_PON";

  /// A key that cannot go on trembles where it is, without a sound, and shows a cross until the next press.
  void refuse(rt::Clip& key) {
    trembling = &key;
    trembleFrom = key.x();
    trembleStep = 0;
    key.clip("mc_stuck").show();
  }

  void tremble() {
    static constexpr std::array<double, 12> kShake{6, -6, 5, -5, 4, -4, 3, -3, 2, -2, 1, 0};
    if (!trembling || trembleStep >= kShake.size()) return;
    trembling->setX(trembleFrom + kShake[trembleStep++]);
  }

  /// Ends a refusal that is still on show.
  void settle() {
    if (!trembling) return;
    trembling->setX(trembleFrom);
    trembling->clip("mc_stuck").hide();
    trembling = nullptr;
  }

  void solve() {
    leave(2 * kQuarterTurn);
    slideKeyMC.setPosition(kExit);
    Tutility::toEnabled(board, false);
    playSE("SE_SWITCH_ON");
    notifyParentClearFlg = 1;
  }

  rt::Clip& board = clip("mc_board");
  const std::vector<GIMMIC_NEKO03_1*> tiles =
      numberedChildren<GIMMIC_NEKO03_1>(board, "mc_button#", BUTTON_NUM);
  rt::Clip& slideKeyMC = board.clip("mc_key");
  int keyPlace = kOutside;  ///< the room that holds the key
  int keyFlg = 0;           ///< where the key was when it was tapped
  rt::Clip* trembling = nullptr;
  double trembleFrom = 0;
  size_t trembleStep = 0;
};
RT_CLIP_CLASS(KAKUDAI_NEKO03_2);

}  // namespace
}  // namespace tovra
