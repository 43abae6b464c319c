// Stage 30, the roof. The box opens to a game of pairs with the planet cards that the two made in the ward.
#include <algorithm>

#include "game/puzzle/BoxStages.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum Mark {
  MARK_SUN = 1,
  MARK_MOON = 2,
  MARK_EARTH = 3,
  MARK_JUPITER = 4,
  MARK_VENUS = 5,
  MARK_MARS = 6,
  MARK_SATURN = 7,
  MARK_URANUS = 8,
  MARK_MERCURY = 9,
  MARK_NEPTUNE = 10,
};

/// The cards as they lie, row by row.
constexpr std::array anserVec{
    MARK_SUN,     MARK_MOON,    MARK_EARTH,   MARK_JUPITER, MARK_VENUS,    //
    MARK_VENUS,   MARK_MARS,    MARK_SATURN,  MARK_MOON,    MARK_JUPITER,  //
    MARK_SATURN,  MARK_URANUS,  MARK_URANUS,  MARK_SUN,     MARK_MARS,     //
    MARK_MERCURY, MARK_NEPTUNE, MARK_MERCURY, MARK_EARTH,   MARK_NEPTUNE,
};

constexpr int kCardCount = static_cast<int>(anserVec.size());

/// The box's front shows the cards that the game has found face up.
void showFound(const rt::Clip& front) {
  for (int no = 1; no <= kCardCount; ++no) {
    front.clip(numbered("mc_mini#", no)).clip("mc_face").setVisible(pro().KEY03_FOUND[no]);
  }
}

class STAGE_KEY03 : public KeyStage {
 public:
  using KeyStage::KeyStage;

  bool play_loop() override {
    showFound(clip("mc_hako"));
    return KeyStage::play_loop();
  }

  void remove() override {
    pro().KEY03_FOUND.reset();
    KeyStage::remove();
  }
};
RT_CLIP_CLASS(STAGE_KEY03);

/// The box.
class KAKUDAI_KEY03_1 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  bool play_loop() override {
    showFound(*closeMC);
    return KAKUDAI_BASE::play_loop();
  }
};
RT_CLIP_CLASS(KAKUDAI_KEY03_1);

/// A card. It takes no taps while it is face up.
class GIMMIC_KEY03 : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;

  void noInit(Mark mark) {
    myNumber = mark;
    addCentredBmp(clip("mc_button_B"), numbered("BMP_KEY03STR_#", mark));
  }

  void turn(bool up) {
    faceUp_ = up;
    setInputEnabled(!up);
    gotoAndPlay(up ? "OPEN_START" : "CLOSE_START");
  }

  bool faceUp() const { return faceUp_; }
  bool turnedUp() const { return currentLabel() == "OPEN_END"; }
  bool matches(const GIMMIC_KEY03& other) const { return myNumber == other.myNumber; }

 private:
  Mark myNumber{};
  bool faceUp_ = false;
};
RT_CLIP_CLASS(GIMMIC_KEY03);

/// The game of pairs.
class KAKUDAI_KEY03_2 : public Lock {
 public:
  explicit KAKUDAI_KEY03_2(const rt::Layout& layout) : Lock(layout, Opens::Fragment) {
    notifyParenResetButton = false;
  }

  void checkPrearrangedItems() override {
    Lock::checkPrearrangedItems();
    addButtons({kCards}, std::ssize(cards_));
    for (size_t i = 0; i < cards_.size(); ++i) cards_[i]->noInit(anserVec[i]);
  }

  bool play_loop() override {
    const int number = std::exchange(buttonFlg, 0);
    if (ressetFlg) {
      if (++ressetDeray > FALSE_DERAY) gimmicReset();
    } else if (number > 0 && !nowTap && !cards_[number - 1]->faceUp()) {
      turnUp(*cards_[number - 1]);
    }
    if (nowTap && nowTap->turnedUp()) onTurnedUp();
    return Lock::play_loop();
  }

  /// Turns back the cards that are in no pair.
  void gimmicReset() override {
    for (auto* card : std::exchange(unmatched_, {})) card->turn(false);
    ressetFlg = false;
    ressetDeray = 0;
  }

 private:
  static constexpr std::string_view kCards = "mc_button#";
  static constexpr int FALSE_DERAY = 12;

  void onButton(int number) override { buttonFlg = number; }

  void turnUp(GIMMIC_KEY03& card) {
    setButtonsEnabled(false);
    card.turn(true);
    nowTap = &card;
  }

  void onTurnedUp() {
    unmatched_.push_back(std::exchange(nowTap, nullptr));
    for (auto* card : cards_) card->setInputEnabled(!card->faceUp());
    if (unmatched_.size() < 2) return;
    ressetFlg = !unmatched_[0]->matches(*unmatched_[1]);
    playSE(ressetFlg ? "SE_MISS_LOW" : "SE_CORRECT");
    if (ressetFlg) return;
    for (auto* card : std::exchange(unmatched_, {})) {
      pro().KEY03_FOUND.set(std::ranges::find(cards_, card) - cards_.begin() + 1);
    }
    if (anserCheck()) onSolved();
  }

  bool anserCheck() const { return std::ranges::all_of(cards_, &GIMMIC_KEY03::faceUp); }

  const std::vector<GIMMIC_KEY03*> cards_ = numberedChildren<GIMMIC_KEY03>(*this, kCards, anserVec.size());
  GIMMIC_KEY03* nowTap = nullptr;         ///< the card that is turning up
  std::vector<GIMMIC_KEY03*> unmatched_;  ///< face up, and not yet a pair
  bool ressetFlg = false;                 ///< two cards that differ are on show
  int ressetDeray = 0;
};
RT_CLIP_CLASS(KAKUDAI_KEY03_2);

}  // namespace
}  // namespace tovra
