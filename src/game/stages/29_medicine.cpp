// Stage 29, the ward. Her medicine notebook opens her box and says in which order its medicines are taken.
// Once she has had the first of them, his box can be looked into. It has no lock.
#include <algorithm>

#include "game/puzzle/LockFace.h"
#include "game/puzzle/PictureTile.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum Item { kNotebook = 1, kMedicine = 2 };
enum HostTalk { kBoxOpened = 1, kInOrder = 2, kNotebookOpened = 3, kHisBoxShut = 4 };
constexpr int kHerBox = 1;  ///< its zoom view

bool medicineTaken() { return pro().notifyStageGetItem == kMedicine; }
/// Her box's lock, seen on the box, with the tablets that its dials were left at.
LockFace tabletFace(const rt::Clip& lock) { return {lock, "BMP_MEDICINESTR_#", {1, 1, 1}}; }

class STAGE_MEDICINE : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_hako", "mc_techo", "mc_hisBox"}},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_hako", "mc_techo", "mc_hisBox", "mc_hisBoxHitArea"},
                   .talks = {Client2},
                   .zooms = {1},
                   .items = {kNotebook},
                   .asides = {1, 2, 3, kDrawing, kCranes, kStarChart, kHook, kShelf, kWallPanels, kNameCard,
                              kStool, kWindow, kBedCurtains, kCeilingLight, kHisBed}},
        .epilogue = {.host = 1,
                     .client1 = 1,
                     .client2 = 3,
                     .props = {"mc_hako", "mc_hisEmptyBox", "mc_toastCups"},
                     .kakera = true},
    };
  }

 private:
  static constexpr int kToastTalk = 3;
  static constexpr int kHisBox = 3;
  enum Aside {
    kHim = 4,
    kHimAfterToast = 5,
    kDrawing = 6,
    kCranes = 7,
    kStarChart = 8,
    kHook = 9,
    kShelf = 10,
    kWallPanels = 11,
    kNameCard = 12,
    kStool = 13,
    kWindow = 16,
    kBedCurtains = 17,
    kNotebookIsRead = 18,  ///< the notebook let go on a box: it is read, not put in
    kPowderToHer = 19,     ///< the powder let go on a box: it goes to the girl
    kToastCups = 20,       ///< the two glasses, set down after the toast
    kCeilingLight = 21,
    kHisBed = 22
  };
  static constexpr int kTheBoy = 1, kHerself = 2;

  /// The boy and the little one beside the girl have notes only; they and she herself turn an item away.
  std::vector<int> peopleAsides() const override { return {kTheBoy, kHim, kHimAfterToast}; }
  int herselfAside() const override { return kHerself; }

  /// The notebook and the powder, let go on either box, are told where they go.
  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    if (!inPuzzle()) return;
    const int zoom = zoomAreaUnder(obj);
    const bool onABox = zoom == kHerBox || zoom == kHisBox || droppedOn(findClip("mc_hisBoxHitArea"), obj);
    if (!onABox) return;
    if (itemNo == kNotebook) aside(kNotebookIsRead);
    if (itemNo == kMedicine) aside(kPowderToHer);
  }

  void checkAllSetMC() override {
    STAGE_BASE::checkAllSetMC();
    // Until his box can be looked into, a tap on it has her say when it will be.
    onTap(clip("mc_hisBoxHitArea"), [this] {
      hisBoxTapped = true;
      playSE("SE_BUTTON");
    });
  }

  /// Her box in the room opens with the one in its view.
  bool play_loop() override {
    if (std::exchange(hisBoxTapped, false) && inPuzzle()) notifyParentTalkFlg = kHisBoxShut;
    // The pair's talks start with her, so a tap on him gets his own word at the foot.
    tovra::setVisible(asideHitAreas[kHim], inPuzzle() && !toasted);
    tovra::setVisible(asideHitAreas[kHimAfterToast], inPuzzle() && toasted);
    if (inPuzzle()) clip("mc_toastCups").setVisible(toasted);
    tovra::setVisible(asideHitAreas[kToastCups], inPuzzle() && toasted);
    // The stool has its note once the notebook is off it.
    tovra::setVisible(asideHitAreas[kStool], inPuzzle() && !clip("mc_techo").visible());
    const bool open = pro().openedHako[kHerBox];
    hakoMC.clip("mc_shut").setVisible(!open);
    hakoMC.clip("mc_opened").setVisible(open);
    lockFace_.show(pro().MEDICINE_CODE);
    return STAGE_BASE::play_loop();
  }

  void remove() override {
    pro().MEDICINE_CODE = {1, 1, 1};
    STAGE_BASE::remove();
  }

  /// The powder, brought to the pair, is the toast that the next word to them would start.
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo != kMedicine || !inPuzzle() || !STAGE_BASE::isHitTestItemObject(itemNo, obj)) return false;
    powderGiven = true;
    buttonFlg = BUTTON_CLIENT2_TAP;
    return true;
  }

  /// With the powder in hand, a word to the pair is the toast, whether it is held out to them or not; no one
  /// explains the order any more.
  int gateTalk(Character /*client*/, int talk) override {
    if (std::exchange(powderGiven, false) || medicineTaken()) talk = std::max(talk, kToastTalk);
    if (talk < kToastTalk) return talk;
    if (!medicineTaken()) return kToastTalk - 1;
    // The powder leaves her hand as the toast begins, not once it has been drunk.
    if (talk == kToastTalk) {
      toasted = true;
      notifyParentItemUseFlg = kMedicine;
    }
    kakudaiHitAreaDisp(kHisBox);
    return talk;
  }

  void onItemGet(int itemNo) override {
    STAGE_BASE::onItemGet(itemNo);
    clip("mc_techo").hide();
  }

  rt::Clip& hakoMC = clip("mc_hako");
  LockFace lockFace_ = tabletFace(hakoMC.clip("mc_shut"));
  bool powderGiven = false;   ///< the powder was dropped on the pair, and the toast is due
  bool toasted = false;       ///< the toast has been drunk
  bool hisBoxTapped = false;  ///< his box, before its zoom area is there
};
RT_CLIP_CLASS(STAGE_MEDICINE);

struct GIMMIC_MEDICINE_1 : PictureTile {
  explicit GIMMIC_MEDICINE_1(const rt::Layout& layout) : PictureTile(layout, "BMP_MEDICINESTR_") {}
};
RT_CLIP_CLASS(GIMMIC_MEDICINE_1);

/// Her box. It holds four medicines, which change places two at a time.
class KAKUDAI_MEDICINE_1 : public InnerBox {
 public:
  using InnerBox::InnerBox;

  void checkPrearrangedItems() override {
    InnerBox::checkPrearrangedItems();
    for (int place = 1; place <= BUTTON_NUM; ++place) {
      tile(place).changeNo(buttonState[place - 1]);
      tile(place).hide();
      onKeyedTap(tile(place), place, [this, place] { buttonFlg = place; });
    }
    marks.setAllVisible(false);
    // The tray around the medicines, its label and a place left empty answer as the medicines do.
    onTap(openMC->clip("mc_trayArea"), [this] { trayTapped = true; });
  }

  void hakoRepair() override {
    InnerBox::hakoRepair();
    pro().openedHako.set(kHerBox);
    for (auto* piece : tiles) piece->show();
    notifyParentTalkFlg = kBoxOpened;
  }

  bool play_loop() override {
    lockFace_.show(pro().MEDICINE_CODE);
    const int place = std::exchange(buttonFlg, 0);
    if (medicineTaken()) tile(1).hide();
    const bool tray = std::exchange(trayTapped, false);
    if (buttonState != anserVec) {
      if (place > 0) pick(place);
      if (tray) notifyParentTalkFlg = kBoxOpened;
    } else {
      // Once in order the medicines stay put, and a tap on one, or on the tray around them, is told so.
      if ((place > 0 || tray) && endDerayCnt > END_DERAY)
        notifyParentAsideFlg = medicineTaken() ? kPowderTaken : kOrderKept;
      if (endDerayCnt <= END_DERAY && ++endDerayCnt > END_DERAY) notifyParentTalkFlg = kInOrder;
    }
    return InnerBox::play_loop();
  }

 private:
  static constexpr int BUTTON_NUM = 4;
  static constexpr int END_DERAY = 12;
  static constexpr int kOrderKept = 14;    ///< the note for a medicine tapped once they are in order
  static constexpr int kPowderTaken = 15;  ///< and once the first of them is out
  using Order = std::array<int, BUTTON_NUM>;
  static constexpr Order anserVec{14, 11, 12, 13};

  PictureTile& tile(int place) const { return *tiles[place - 1]; }

  void pick(int place) {
    if (firstNum > 0) return tradeNum(std::exchange(firstNum, 0), place);
    firstNum = place;
    marks.setVisible(place, true);
  }

  void tradeNum(int first, int second) {
    std::swap(buttonState[first - 1], buttonState[second - 1]);
    for (const int place : {first, second}) tile(place).changeNo(buttonState[place - 1]);
    marks.setVisible(first, false);
    playSE("SE_DRAG_SHAKE");
  }

  const std::vector<PictureTile*> tiles = numberedChildren<PictureTile>(*this, "mc_button#", BUTTON_NUM);
  const OptionalClips marks{this, "mc_gray#"};
  Order buttonState{11, 12, 13, 14};
  LockFace lockFace_ = tabletFace(closeMC->clip("mc_lockUnset"));
  int firstNum = 0;     ///< the place that waits for its partner
  int endDerayCnt = 0;  ///< steps since the order came right
  bool trayTapped = false;
};
RT_CLIP_CLASS(KAKUDAI_MEDICINE_1);

TOVRA_DIAL(GIMMIC_MEDICINE_2, "MEDICINE", 1, 10);

/// The tablets that she could stop in January, February and March.
class KAKUDAI_MEDICINE_2 : public DialLock {
 public:
  explicit KAKUDAI_MEDICINE_2(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_button#",
                          .answer = {3, 7, 10},
                          .buttons = {"mc_button#", kNoShrink, "SE_SWITCH_ON"},
                          .opens = Opens::InnerBox,
                          .shows = pro().MEDICINE_CODE}) {}
};
RT_CLIP_CLASS(KAKUDAI_MEDICINE_2);

/// His box.
class KAKUDAI_MEDICINE_3 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(*closeMC, [this] { notifyParentClearFlg = 1; });
  }
};
RT_CLIP_CLASS(KAKUDAI_MEDICINE_3);

/// The notebook, which stays open once it has been opened.
class ITEM_MEDICINE_1 : public FlipItem {
 public:
  using FlipItem::FlipItem;

 private:
  void flip(bool open) override {
    if (!open) return;
    FlipItem::flip(open);
    notifyParentTalkFlg = kNotebookOpened;
  }
};
RT_CLIP_CLASS(ITEM_MEDICINE_1);

}  // namespace
}  // namespace tovra
