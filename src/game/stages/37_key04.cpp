// Stage 37, the roof. Four number pictures on a card, drawn one after another on the box's grid, spell what
// she has not yet said to the boy.
#include <array>

#include "game/puzzle/BoxStages.h"
#include "game/puzzle/ShowPicture.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

constexpr int kCells = 30;
constexpr int kCard = 1;
constexpr int kBoxBit = 1;  ///< the box's bit in `openedHako`, once its close-up has opened it
/// The scene's note for the card let go on the box or its grid: it is copied, not laid there.
constexpr int kCardIsCopied = 10;
/// The grid's cells as the lock's close-up has them, for the box's close-up to show: true where filled.
std::array<bool, kCells> cellsNow{};

class STAGE_KEY04 : public KeyStage {
 public:
  using KeyStage::KeyStage;

  Phases phases() const override {
    Phases table = KeyStage::phases();
    table.puzzle.asides = {kHer, kDoor, kCrack, kTank, kPlanter, kPuddle, kLadder, kLamp, kFarOff, kRailing};
    return table;
  }

  /// If the player gives up, the next stage's fragment must still fade in.
  /// The card is only read; let go on the box, it opens the box's close-up, where its letters are drawn.
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (STAGE_BASE::isHitTestItemObject(itemNo, obj)) return true;
    if (itemNo == kCard) openZoomForDrop(kBox, obj);
    return false;
  }

  /// The box in the scene lights its lamps with the close-up's, and opens with it.
  bool play_loop() override {
    for (int letter = 1; letter <= kLetters; ++letter)
      lamps_[letter - 1]->setVisible(letter <= pro().KEY04_LETTERS);
    const bool open = pro().openedHako[kBoxBit];
    clip("mc_hako").clip("mc_shut").setVisible(!open);
    clip("mc_hako").clip("mc_opened").setVisible(open);
    return KeyStage::play_loop();
  }

  void remove() override {
    pro().kakeraDispFlg = 0;
    pro().KEY04_LETTERS = 0;
    KeyStage::remove();
  }

 private:
  /// Her own note's area is she herself.
  int herselfAside() const override { return kHer; }

  enum Aside {
    kHer = 1,
    kDoor = 2,
    kCrack = 3,
    kTank = 4,
    kPlanter = 5,
    kPuddle = 6,
    kLadder = 7,
    kLamp = 8,
    kFarOff = 11,
    kRailing = 12
  };
  static constexpr int kLetters = 4, kBox = 1;

  const std::vector<rt::Clip*> lamps_ =
      numberedChildren(clip("mc_hako").clip("mc_shut"), "mc_lit#", kLetters);
};
RT_CLIP_CLASS(STAGE_KEY04);

/// The box, whose panes show the letters drawn so far.
class KAKUDAI_KEY04_1 : public NotesWhereItGoes<KAKUDAI_BASE, kCard, kCardIsCopied> {
 public:
  explicit KAKUDAI_KEY04_1(const rt::Layout& layout) : SaysWhereItGoes(layout) { roomBoxBit = kBoxBit; }

  /// Also in the moment before the box opens, when the view is shown again without `dispReset`. The grid
  /// shows the cells of the letter under way, as its close-up left them.
  bool play_loop() override {
    const int drawn = pro().KEY04_LETTERS;
    for (int letter = 1; letter <= kLetters; ++letter) panes[letter - 1]->setVisible(letter <= drawn);
    for (int cell = 0; cell < kCells; ++cell) filled[cell]->setVisible(drawn < kLetters && cellsNow[cell]);
    solvedLock.setVisible(drawn == kLetters);
    return KAKUDAI_BASE::play_loop();
  }

 private:
  static constexpr int kLetters = 4;

  const std::vector<rt::Clip*> panes = numberedChildren(*closeMC, "mc_lit#", kLetters);
  const std::vector<rt::Clip*> filled = numberedChildren(*closeMC, "mc_on#", kCells);
  rt::Clip& solvedLock = closeMC->clip("mc_lockSet");
};
RT_CLIP_CLASS(KAKUDAI_KEY04_1);

TOVRA_DIAL(GIMMIC_KEY04, "KEY04", 0, 1);

/// The grid, with a lamp for each letter.
class KAKUDAI_KEY04_2 : public NotesWhereItGoes<Lock, kCard, kCardIsCopied> {
 public:
  explicit KAKUDAI_KEY04_2(const rt::Layout& layout) : SaysWhereItGoes(layout, Opens::Fragment) {
    pro().kakeraDispFlg = 1;
    cellsNow.fill(false);
  }

  void checkPrearrangedItems() override {
    Lock::checkPrearrangedItems();
    for (auto* cell : cells) cell->startInit();
    addButtons({"mc_button#", kNoShrink}, BUTTON_NUM);
    for (rt::Clip* lamp : lamps) lamp->gotoAndStop("ANIM_START");
  }

  bool play_loop() override {
    const int tapped = std::exchange(buttonFlg, 0);
    if (lampFlg && lamps[lettersDone - 1]->reached("ANIM_END")) {
      lampFlg = false;
      lettersDone == LAMP_MAX ? onSolved() : gimmicReset();
    }
    if (!lampFlg && lettersDone < LAMP_MAX) draw(tapped);
    for (int i = 0; i < BUTTON_NUM; ++i) cellsNow[i] = cells[i]->gimmicCheck(true);
    waitCover.setVisible(lampFlg);
    // The ring marks the lamp that the grid is lit for, while it takes a letter.
    nextMark.setVisible(!lampFlg && lettersDone < LAMP_MAX);
    if (lettersDone < LAMP_MAX) nextMark.setY(lamps[lettersDone]->y() - kNumberAboveLamp);
    return Lock::play_loop();
  }

  void gimmicReset() override {
    for (auto* cell : cells) cell->gimmicReset();
  }

 private:
  static constexpr int kColumns = 5, kRows = 6, BUTTON_NUM = kCells, LAMP_MAX = 4;
  static constexpr double kNumberAboveLamp = 46;
  /// The letters side by side, a blank apart.
  static constexpr std::array<std::string_view, kRows> kWord{
      "#.... ..#.. ##### #####",  //
      "#.... ..#.. #...# #...#",  //
      "#.... ..#.. ##### #####",  //
      "#.... ..#.. #...# ##...",  //
      "#.... ..#.. #...# #.#..",  //
      "##### ..#.. #...# #..##",
  };

  void onButton(int number) override { buttonFlg = number; }

  void draw(int tapped) {
    if (tapped > 0) cells[tapped - 1]->onTap(tapped);
    for (auto* cell : cells) cell->play_loop();
    if (!shows(lettersDone)) return;
    playSE("SE_CORRECT");
    lamps[lettersDone++]->gotoAndPlay("ANIM_START");
    pro().KEY04_LETTERS = lettersDone;
    lampFlg = true;
  }

  bool shows(int letter) const {
    for (int i = 0; i < BUTTON_NUM; ++i) {
      const bool on = kWord[i / kColumns][letter * (kColumns + 1) + i % kColumns] == '#';
      if (!cells[i]->gimmicCheck(on)) return false;
    }
    return true;
  }

  const std::vector<GIMMIC_KEY04*> cells = numberedChildren<GIMMIC_KEY04>(*this, "mc_button#", BUTTON_NUM);
  const std::vector<rt::Clip*> lamps = numberedChildren(*this, "mc_lamp#", LAMP_MAX);
  rt::Clip& waitCover = clip("mc_wait");
  rt::Clip& nextMark = clip("mc_next");
  int lettersDone = 0;
  bool lampFlg = false;  ///< the last letter's lamp is still lighting
};
RT_CLIP_CLASS(KAKUDAI_KEY04_2);

/// The card: its rules, and then a page for each letter.
class ITEM_KEY04_1 : public ITEM_BASE {
 public:
  using ITEM_BASE::ITEM_BASE;

  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    turnTo(0);
    onTap(*itemMC, [this] { tapped = true; });
  }

  void play_loop() override {
    if (!std::exchange(tapped, false)) return;
    playSE("SE_PHOTO_RETURN");
    turnTo(myNumber < NUM_MAX ? myNumber + 1 : 0);
  }

 private:
  static constexpr int NUM_MAX = 4;

  void turnTo(int number) {
    myNumber = number;
    showPicture(*itemMC, numbered("BMP_KEY04ITEM_STR_#", number));
  }

  int myNumber = 0;
  bool tapped = false;
};
RT_CLIP_CLASS(ITEM_KEY04_1);

}  // namespace
}  // namespace tovra
