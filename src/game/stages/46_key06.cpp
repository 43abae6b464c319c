// Stage 46, his last room. Five photographs order five books; the last of them tells where the pin goes in a
// chart of the stars; and the box under the chart holds the thirteenth letter.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "game/puzzle/ShowPicture.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

constexpr int kStarBook = 1, kPin = 2, kShelf = 1, kBoxView = 3, kChartView = 4, kComeCloser = 4;
constexpr int kPinElsewhere = 7;  ///< the scene's note on the pin let go off the shelf
constexpr int kShelfDone = 5;     ///< and on the shelf once the star book is out
constexpr int kLetterRead = 2;    ///< of the box's state: the letter in it has been opened
enum Aside { kBed = 1, kWindow = 2, kDrawer = 3, kSprig = 4 };

/// A picture of the pin, on a picture of the chart, where the pin stands on the chart of the close-up.
void showPin(rt::Clip& pin, const rt::Clip& chart) {
  pin.setVisible(pro().KEY06_PIN_FLG);
  if (const rt::Container* parent = pin.parent())
    pin.setPosition(parent->globalToLocal(chart.localToGlobal(pro().KEY06_PIN_AT)));
}

/// The face that the letter in the box was left at, 1 its front and 2 its back, for its pictures on the box
/// outside the box's close-up.
int letterFace = 1;

/// The letter as one of those pictures: `shown` is the face that it shows now.
void showLetterFace(rt::Clip& letter, int& shown) {
  if (std::exchange(shown, letterFace) != letterFace)
    showPicture(letter, "BMP_KEY06_B_STR_" + std::to_string(letterFace));
}

class STAGE_KEY06 : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {.story = {.host = 1},
            .puzzle = {.zooms = {1, 5, 6}, .asides = {kBed, kWindow, kDrawer, kSprig}},
            .epilogue = {.host = 2}};
  }

  /// The shelf as its close-ups leave it.
  bool play_loop() override {
    const Pro& p = pro();
    hako.clip("mc_book").setVisible(!p.KEY06_BOOK_FLG);
    hako.clip("mc_boxShut").setVisible(!p.KEY06_BOX_FLG);
    showPin(hako.clip("mc_boxShut").clip("mc_boxPin"), hako.clip("mc_boxShut").clip("mc_chart"));
    hako.clip("mc_boxOpen").setVisible(p.KEY06_BOX_FLG);
    hako.clip("mc_boxOpen").clip("mc_letter").setVisible(p.KEY06_BOX_FLG != kLetterRead);
    showLetterFace(hako.clip("mc_boxOpen").clip("mc_letter"), letterShown_);
    return STAGE_BASE::play_loop();
  }

  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (STAGE_BASE::isHitTestItemObject(itemNo, obj)) return true;
    sendCloser(itemNo, obj, {{kPin, kShelf}}, kComeCloser);
    return false;
  }

  /// The pin let go anywhere but on the shelf, the photos' wall among them, is told where its chart is; the
  /// star book let go on the shelf, that it has been taken out to be read.
  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    if (!inPuzzle()) return;
    if (itemNo == kPin && zoomAreaUnder(obj) != kShelf) aside(kPinElsewhere);
    if (itemNo == kStarBook && zoomAreaUnder(obj) == kShelf) aside(kShelfDone);
  }

  void remove() override {
    pro().KEY06_PIN_FLG = 0;
    pro().KEY06_BOOK_FLG = 0;
    pro().KEY06_BOX_FLG = 0;
    pro().KEY06_PIN_AT = {};
    letterFace = 1;
    STAGE_BASE::remove();
  }

 private:
  rt::Clip& hako = clip("mc_hako");
  int letterShown_ = 1;  ///< the face that the room's picture of the letter shows
};
RT_CLIP_CLASS(STAGE_KEY06);

/// The shelf, with the books above and the box below.
class KAKUDAI_KEY06_1 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void dispReset() override {
    KAKUDAI_BASE::dispReset();
    const bool open = pro().KEY06_BOX_FLG;
    showPin(clip("mc_pin"), clip("mc_boxShut").clip("mc_chart"));
    clip("mc_pin").setVisible(pro().KEY06_PIN_FLG && !open);
    clip("mc_boxShut").setVisible(!open);
    clip("mc_boxOpen").setVisible(open);
    clip("mc_boxOpen").clip("mc_letter").setVisible(pro().KEY06_BOX_FLG != kLetterRead);
    clip("mc_book").setVisible(!pro().KEY06_BOOK_FLG);
  }

  /// Come back to from the box's close-up, the shelf shows the letter turned as it was left.
  bool play_loop() override {
    showLetterFace(clip("mc_boxOpen").clip("mc_letter"), letterShown_);
    return KAKUDAI_BASE::play_loop();
  }

  /// The pin, let go on the box's chart, opens the box's close-up, and she says to go closer still.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return true;
    if (itemNo == kPin && clip("mc_boxShut").visible() && droppedOn(&clip("mc_boxShut"), obj)) {
      dispKakudai(kBoxView);
      notifyParentTalkFlg = kComeCloser;
    }
    return false;
  }

 private:
  int letterShown_ = 1;
};
RT_CLIP_CLASS(KAKUDAI_KEY06_1);

/// A book's spine.
class GIMMIC_KEY06_2 : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;

  void noInit(int number) {
    emptyClip(*this);
    addCentredBmp(*this, numbered("BMP_KEY06_STR_#", number));
  }
};
RT_CLIP_CLASS(GIMMIC_KEY06_2);

/// The books. Pulled in the right order, they let go of the one on stars.
class KAKUDAI_KEY06_2 : public OrderedButtons {
 public:
  explicit KAKUDAI_KEY06_2(const rt::Layout& layout)
      : OrderedButtons(layout, {.answer = {3, 5, 2, 4, STAR_BOOK}, .buttons = {"mc_button#", kNoShrink}}) {
    for (int number = 1; number <= BUTTON_NUM; ++number)
      child<GIMMIC_KEY06_2>(numbered("mc_button#", number)).noInit(number);
    onTap(doneArea_, [this] { notifyParentAsideFlg = kShelfDone; });
    onTap(clip("mc_cardHitArea"), [this] { notifyParentAsideFlg = kHeightCard; });
  }

  bool play_loop() override {
    if (state_ == State::STAT_DELAY && ++delayCnt_ > DELAY_MAX) takeStarBook();
    // Once the star book is out, the row has no more to give, and says so.
    doneArea_.setVisible(state_ == State::STAT_CLEAR);
    return OrderedButtons::play_loop();
  }

 private:
  enum class State { STAT_PLAY = 1, STAT_CLEAR = 2, STAT_DELAY = 3 };
  static constexpr int BUTTON_NUM = 5, STAR_BOOK = 1, DELAY_MAX = 12;

  void mark(int number, bool pressed) override { clip(numbered("mc_gray#", number)).setVisible(pressed); }

  void onSolved() override {
    state_ = State::STAT_DELAY;
    notifyParentGimmicAnim = 1;
  }

  void takeStarBook() {
    state_ = State::STAT_CLEAR;
    setButtonsEnabled(false);
    notifyParenResetButton = false;
    button(STAR_BOOK).hide();
    // The other four go back into the row, so that the shelf reads as done and its reset has nothing to undo.
    for (int number = 1; number <= BUTTON_NUM; ++number) mark(number, false);
    pro().KEY06_BOOK_FLG = 1;
    notifyParentTalkFlg = 1;
    notifyParentGimmicAnim = -1;
  }

  static constexpr int kHeightCard = 6;  ///< the scene's note on the card under the books

  State state_ = State::STAT_PLAY;
  int delayCnt_ = 0;
  rt::Clip& doneArea_ = clip("mc_doneHitArea");
};
RT_CLIP_CLASS(KAKUDAI_KEY06_2);

/// The letter: its front, its back, and unfolded.
TOVRA_DIAL(GIMMIC_KEY06_1, "KEY06_B_", 1, 3);

/// The box. The fragment comes out of the letter in it.
class KAKUDAI_KEY06_3 : public InnerBox {
 public:
  explicit KAKUDAI_KEY06_3(const rt::Layout& layout) : InnerBox(layout) {
    letter_.startInit();
    onKeyedTap(letter_, TAP_LETTER, [this] { letter_.onTap(TAP_LETTER); });
  }

  bool play_loop() override {
    showPin(pin_, closeMC->clip("mc_chart"));
    if (!letter_.gimmicCheck(ANSER_LETTER_NO)) turnLetter();
    letterFace = letter_.getViewStr();
    return InnerBox::play_loop();
  }

  /// Back from the chart that the pin has solved, the box shows the pin in it from its first frame.
  void hakoOpen() override {
    showPin(pin_, closeMC->clip("mc_chart"));
    InnerBox::hakoOpen();
  }

  void hakoRepair() override {
    InnerBox::hakoRepair();
    notifyParentTalkFlg = 3;
    pro().KEY06_BOX_FLG = 1;
  }

  /// The pin, let go on the chart, opens the chart's close-up, which takes it.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (InnerBox::isHitTestItem(itemNo, obj)) return true;
    const rt::Clip& chart = clip("mc_kakudai4HitArea");
    if (itemNo == kPin && chart.visible() && droppedOn(&chart, obj)) {
      dispKakudai(kChartView);
      notifyParentTalkFlg = kComeCloser;
    }
    return false;
  }

 private:
  static constexpr int TAP_LETTER = 1, ANSER_LETTER_NO = 3;

  void turnLetter() {
    letter_.play_loop();
    if (!letter_.gimmicCheck(ANSER_LETTER_NO)) return;
    letter_.setInputEnabled(false);
    pro().KEY06_BOX_FLG = kLetterRead;
    notifyParentClearEffectStartFlg = 1;
    kakeraDispCheck();
  }

  rt::Clip& pin_ = closeMC->clip("mc_pin");
  GIMMIC_KEY06_1& letter_ = openMC->child<GIMMIC_KEY06_1>("mc_letter");
};
RT_CLIP_CLASS(KAKUDAI_KEY06_3);

/// The chart on the box. Once the pin is in it, a tap on a hole moves the pin there.
class KAKUDAI_KEY06_4 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_KEY06_4(const rt::Layout& layout) : KAKUDAI_BASE(layout) {
    for (int key = 1; key <= HITAREA_NUM; ++key) onKeyedTap(hole(key), key, [this, key] { buttonFlg = key; });
    onKeyedTap(pin_, TAP_BUTTON, [this] { buttonFlg = TAP_BUTTON; });
  }

  bool play_loop() override {
    const int key = std::exchange(buttonFlg, 0);
    if (key == TAP_BUTTON) {
      choice_.show();
    } else if (key > 0 && pin_.visible() && !isOn(hole(key))) {
      movePin(hole(key));
    } else if (key > 0 && !pin_.visible()) {
      notifyParentTalkFlg = kHolesTalk;  // the holes are there for a pin
    }
    if (!solved_ && pin_.visible() && isOn(hole(ANSER_HITAREA_NO))) solve();
    return KAKUDAI_BASE::play_loop();
  }

  /// The pin goes into the hole nearest to its point, as the dragged picture shows it. The book let go on
  /// the chart is answered as a tap on its holes is: they are there for a pin.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!KAKUDAI_BASE::isHitTestItem(itemNo, obj)) {
      if (itemNo == kStarBook && dropsAllowed() && droppedOnOrUnder(this, obj))
        notifyParentTalkFlg = kHolesTalk;
      return false;
    }
    const rt::Point at =
        globalToLocal({obj.x() + obj.width() / 2 + kTip.x, obj.y() + obj.height() / 2 + kTip.y});
    const auto distance = [at](const rt::Clip* each) {
      return std::hypot(each->x() - at.x, each->y() - at.y);
    };
    pin_.show();
    movePin(**std::ranges::min_element(holes_, {}, distance));
    pro().KEY06_PIN_FLG = 1;
    return true;
  }

 private:
  static constexpr int HITAREA_NUM = 26, ANSER_HITAREA_NO = 2, TAP_BUTTON = 99, kHolesTalk = 5,
                       kWrongHole = 6;
  /// Where the point of the pin lies in its item picture, from the picture's centre.
  static constexpr rt::Point kTip{-18, 37};

  rt::Clip& hole(int number) const { return *holes_[number - 1]; }

  bool isOn(const rt::Clip& spot) const { return pin_.x() == spot.x() && pin_.y() == spot.y(); }

  /// A hole that is not the one has her say so, and how to try another.
  void movePin(const rt::Clip& to) {
    pin_.setPosition(to.x(), to.y());
    pro().KEY06_PIN_AT = pin_.position();
    choice_.hide();
    playSE("SE_PIN_PUSH");
    if (!isOn(hole(ANSER_HITAREA_NO))) notifyParentTalkFlg = kWrongHole;
  }

  void solve() {
    solved_ = true;
    for (rt::Clip* each : holes_) each->setInputEnabled(false);
    pin_.setInputEnabled(false);
    notifyParentClearFlg = 1;
    notifyParentNotClearFlg = 1;
  }

  const std::vector<rt::Clip*> holes_ = numberedChildren(*this, "mc_hitArea#", HITAREA_NUM);
  rt::Clip& pin_ = clip("mc_button");
  rt::Clip& choice_ = pin_.clip("mc_choice");
  bool solved_ = false;
};
RT_CLIP_CLASS(KAKUDAI_KEY06_4);

/// The photographs on the line. A tap on them has her say what they show.
class KAKUDAI_KEY06_6 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_KEY06_6(const rt::Layout& layout) : KAKUDAI_BASE(layout) {
    onTap(clip("mc_photosArea"), [this] { notifyParentTalkFlg = kPhotosTalk; });
  }

 private:
  static constexpr int kPhotosTalk = 7;
};
RT_CLIP_CLASS(KAKUDAI_KEY06_6);

/// The table at which he wrote, with the pin on it. The note that he crossed out, the pencils and the plate
/// that the pin leaves empty have a word of their own.
class KAKUDAI_KEY06_5 : public FindView {
 public:
  explicit KAKUDAI_KEY06_5(const rt::Layout& layout) : FindView(layout) {
    onTap(clip("mc_talkHitArea"), [this] { notifyParentTalkFlg = 2; });
    onTap(clip("mc_noteArea"), [this] { notifyParentTalkFlg = kNoteTalk; });
    onTap(clip("mc_pencilsArea"), [this] { notifyParentTalkFlg = kPencilsTalk; });
    onTap(clip("mc_plateArea"), [this] { notifyParentTalkFlg = kPlateTalk; });
  }

 private:
  static constexpr int kNoteTalk = 8, kPencilsTalk = 9, kPlateTalk = 10;

  void onItemGet(int itemNo) override {
    FindView::onItemGet(itemNo);
    clip("mc_pin").hide();
  }
};
RT_CLIP_CLASS(KAKUDAI_KEY06_5);

}  // namespace
}  // namespace tovra
