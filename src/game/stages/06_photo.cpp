// Stage 6, the street. The scraps of a torn memo pair up by their tears into letters, one for each wheel of
// the lock.
#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

constexpr int kMemo = 1;
constexpr std::string_view kWheels = "mc_gimmicStr_#";
constexpr int kWheelCount = 4;
constexpr std::array kWheelColours{"ORANGE", "GREEN", "BLUE", "PINK"};

enum Letter { STR_A = 1, STR_B, STR_E, STR_H, STR_O, STR_P, STR_T, STR_U };

class GIMMIC_PHOTO;
/// The wheels that were turned last, in the close-up of the lock; none before it is made.
std::array<const GIMMIC_PHOTO*, kWheelCount> turnedWheels{};
/// The box has been opened in its close-up; the street shows it open too.
bool boxOpened = false;
/// The letters that the turned wheels show; A, where each wheel starts, before the lock is made.
std::array<int, kWheelCount> turnedLetters();

class STAGE_PHOTO : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .client2 = 1},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_hako", "mc_seeker"},
                   .talks = {Client2},
                   .zooms = {1, 2},
                   .asides = {kLookAround, 2, kMama, kStudio, kNotice, kBookshop, kFamilyHeard, kMemoToFind,
                              kShrub, kLamp, kManhole, kBirds, kDrain, kBunting, kWindowFlowers, kLattice}},
        .epilogue = {.host = 2, .client1 = 2, .client2 = 3, .kakera = true},
    };
  }

  /// The pair's note sends her to the family until each of them has had their say.
  bool play_loop() override {
    box_.clip("mc_open").setVisible(boxOpened);
    box_.clip("mc_close").setVisible(!boxOpened);
    const std::array<int, kWheelCount> letters = turnedLetters();
    for (int number = 1; number <= kWheelCount; ++number)
      wheelFaces_.at(number - 1).show({{letters.at(number - 1)}});
    // Once the family has spoken, it sends her to the memo, or from the memo to the lock.
    const bool memoTaken = !memo_.visible();
    tovra::setVisible(asideHitAreas[kLookAround], inPuzzle() && !familyHeard_);
    tovra::setVisible(asideHitAreas[kFamilyHeard], inPuzzle() && familyHeard_ && memoTaken);
    tovra::setVisible(asideHitAreas[kMemoToFind], inPuzzle() && familyHeard_ && !memoTaken);
    return STAGE_BASE::play_loop();
  }

  /// The memo is only read; let go anywhere in the street, it says so.
  void missedDrop(int itemNo, const rt::DisplayObject& /*obj*/) override {
    if (itemNo == kMemo && inPuzzle()) aside(kMemoIsRead);
  }

 protected:
  int gateTalk(Character client, int talk) override {
    if (client == Client2 && talk >= client2TalkMax()) familyHeard_ = true;
    return talk;
  }

  void remove() override {
    boxOpened = false;
    STAGE_BASE::remove();
  }

 private:
  static constexpr int kLookAround = 1, kMemoIsRead = 3, kMama = 4, kStudio = 5, kNotice = 6, kBookshop = 7,
                       kFamilyHeard = 8, kMemoToFind = 9, kShrub = 10, kLamp = 11, kManhole = 12, kBirds = 13,
                       kDrain = 14, kBunting = 16, kWindowFlowers = 17, kLattice = 18;
  bool familyHeard_ = false;
  rt::Clip& box_ = clip("mc_hako");
  const rt::Clip& memo_ = clip("mc_item1Lying");  ///< in the bin, until it is taken
  /// Each wheel of the lock on the shut box, in the colour of its place.
  std::array<LockFace, kWheelCount> wheelFaces_{wheelFace(1), wheelFace(2), wheelFace(3), wheelFace(4)};

  LockFace wheelFace(int number) const {
    return {box_.clip("mc_close").clip(numbered("mc_wheel#", number)),
            std::string("BMP_") + kWheelColours.at(number - 1) + "STR_#",
            {0}};
  }
};
RT_CLIP_CLASS(STAGE_PHOTO);

/// The bin. Once the memo is out of it, a tap on it says that it is empty.
class KAKUDAI_PHOTO_1 : public FindView {
 public:
  explicit KAKUDAI_PHOTO_1(const rt::Layout& layout) : FindView(layout) {
    onTap(binArea_, [this] { notifyParentAsideFlg = kBinEmpty; });
  }

  bool play_loop() override {
    binArea_.setVisible(!clip("mc_item1GetArea").visible());
    return FindView::play_loop();
  }

 private:
  static constexpr int kBinEmpty = 15;
  rt::Clip& binArea_ = clip("mc_binHitArea");
};
RT_CLIP_CLASS(KAKUDAI_PHOTO_1);

/// A view of the box or its lock, which the memo, let go on it, does not go into: she says how it is read.
template <class View>
using RefusesMemo = SaysWhereItGoes<View, kMemo, 1>;

/// A wheel of letters, in the colour of its place on the lock.
class GIMMIC_PHOTO : public GIMMIC_BASE_NUMBER {
 public:
  explicit GIMMIC_PHOTO(const rt::Layout& layout) : GIMMIC_BASE_NUMBER(layout, "PHOTO", STR_A, STR_U) {}

  void setMyNumber(int number) { GIMMIC_NAME = kWheelColours.at(number - 1); }

  /// For a wheel that only shows another's letter.
  void showLetter(int letter) {
    viewStr = letter;
    changeStrBitmap();
  }
};
RT_CLIP_CLASS(GIMMIC_PHOTO);

std::array<int, kWheelCount> turnedLetters() {
  std::array<int, kWheelCount> letters{STR_A, STR_A, STR_A, STR_A};
  for (int number = 1; number <= kWheelCount; ++number)
    if (const GIMMIC_PHOTO* turned = turnedWheels.at(number - 1))
      letters.at(number - 1) = turned->getViewStr();
  return letters;
}

/// The box. Its lock shows the letters that the wheels were left at in the close-up.
class KAKUDAI_PHOTO_2 : public RefusesMemo<KAKUDAI_BASE> {
  using Base = RefusesMemo<KAKUDAI_BASE>;

 public:
  using Base::Base;

  void checkPrearrangedItems() override {
    Base::checkPrearrangedItems();
    for (int number = 1; number <= kWheelCount; ++number) {
      wheel(number).setMyNumber(number);
      wheel(number).startInit();
    }
  }

  void dispReset() override {
    Base::dispReset();
    showTurnedLetters();
  }

  /// Shown again straight from the solved lock, the box opens on the letters that solved it.
  void hakoOpen() override {
    showTurnedLetters();
    Base::hakoOpen();
  }

  /// The box in the street lifts its lid with this one.
  bool play_loop() override {
    const bool idle = Base::play_loop();
    if (openMC->visible()) boxOpened = true;
    return idle;
  }

 private:
  void showTurnedLetters() const {
    for (int number = 1; number <= kWheelCount; ++number) {
      if (const GIMMIC_PHOTO* turned = turnedWheels.at(number - 1))
        wheel(number).showLetter(turned->getViewStr());
    }
  }

  GIMMIC_PHOTO& wheel(int number) const { return closeMC->child<GIMMIC_PHOTO>(numbered(kWheels, number)); }
};
RT_CLIP_CLASS(KAKUDAI_PHOTO_2);

/// The letter lock.
class KAKUDAI_PHOTO_3 : public RefusesMemo<DialLock> {
 public:
  explicit KAKUDAI_PHOTO_3(const rt::Layout& layout)
      : RefusesMemo<DialLock>(layout, {.dials = kWheels,
                                       .answer = {STR_H, STR_O, STR_T, STR_O},
                                       .guard = Guard::AfterStep,
                                       .buttons = {"mc_gimmicButton_#"}}) {
    for (int number = 1; number <= kWheelCount; ++number) {
      GIMMIC_PHOTO& wheel = child<GIMMIC_PHOTO>(numbered(kWheels, number));
      wheel.setMyNumber(number);
      turnedWheels.at(number - 1) = &wheel;
    }
  }

  ~KAKUDAI_PHOTO_3() override {
    if (turnedWheels.front() == &child<GIMMIC_PHOTO>(numbered(kWheels, 1))) turnedWheels = {};
  }
};
RT_CLIP_CLASS(KAKUDAI_PHOTO_3);

}  // namespace
}  // namespace tovra
