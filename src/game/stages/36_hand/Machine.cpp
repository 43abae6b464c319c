// The garden's fortune machine. It runs on sunlight: once its panel is wiped clean its doors open on five
// sparrows, whose berries, from the largest bird to the smallest, give the buttons that open its pot.
#include <cmath>

#include "game/puzzle/Stage.h"
#include "game/stages/36_hand/Cloth.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Bitmap.h"

namespace tovra {
namespace {

enum Item { kCloth = 1, kFortune = 2 };
enum Talk { kDoorsOpen = 2, kDirty = 4, kNotAllOff = 6, kRubIt = 8 };

bool powered() { return pro().HAND_STAT == Pro::HAND_STAT_LIGHT; }

/// The whole machine.
class KAKUDAI_HAND_1 : public KAKUDAI_BASE {
 public:
  /// The hearts beside the buttons are only painted on, and the picture behind the doors is the sparrows':
  /// each has a note.
  explicit KAKUDAI_HAND_1(const rt::Layout& layout) : KAKUDAI_BASE(layout) {
    onTap(clip("mc_heartsHitArea"), [this] { notifyParentAsideFlg = hand_note::kHearts; });
    // Once the pot is open, its window shows the pot, and a tap there brings its view.
    onTap(treeArea, [this] {
      if (!potOpen()) notifyParentAsideFlg = hand_note::kTree;
      if (potOpen()) dispKakudai(kButtons);
    });
  }

  bool play_loop() override {
    treeArea.setVisible(openMC->visible());
    openMC->clip("mc_potOpen").setVisible(potOpen());
    cleanPanel.setVisible(powered());
    // Brought here by the cloth, the machine passes it on to its roof.
    if (clothHeading == ClothHeading::ToTheMachine) toTheRoof();
    return KAKUDAI_BASE::play_loop();
  }

  void hakoRepair() override {
    KAKUDAI_BASE::hakoRepair();
    notifyParentTalkFlg = kDoorsOpen;
  }

  /// The cloth put on the muddy roof brings the roof close, where it is rubbed. The fortune, given back to
  /// the machine, is not taken: the note says that it is for the boy, or once read, that its numbers are.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo == kCloth && !powered() && dropsAllowed() && droppedOnOrUnder(kakudaiHitAreas[kRoof], obj)) {
      playSE("SE_BUTTON");
      toTheRoof();
    }
    if (itemNo == kFortune && dropsAllowed() && droppedOn(this, obj))
      notifyParentAsideFlg = hand_note::fortuneMisplaced();
    return KAKUDAI_BASE::isHitTestItem(itemNo, obj);
  }

 private:
  static constexpr int kRoof = 3, kButtons = 2;
  static bool potOpen() { return pro().openedHako[kPotBit]; }

  void toTheRoof() {
    clothHeading = powered() ? ClothHeading::Nowhere : ClothHeading::ToTheRoof;
    if (!powered()) dispKakudai(kRoof);
  }

  void startOpenSe() override { playSE("SE_SUZUME"); }

  rt::Clip& cleanPanel = clip("mc_cleanPanel");
  rt::Clip& treeArea = clip("mc_treeHitArea");
};
RT_CLIP_CLASS(KAKUDAI_HAND_1);

/// The buttons, and the pot behind them.
class KAKUDAI_HAND_2 : public PressSequence {
 public:
  explicit KAKUDAI_HAND_2(const rt::Layout& layout)
      : PressSequence(layout, {.answer = {TAP_0, TAP_4, TAP_8, TAP_6, TAP_0}, .opens = Opens::InnerBox}) {
    notifyParentNoBackFlg = true;
  }

  void checkPrearrangedItems() override {
    PressSequence::checkPrearrangedItems();
    for (rt::Clip* key : numberedChildren(*closeMC, "mc_button#", BUTTON_NUM))
      addButton(*key, kNoShrink, "SE_BUTTON");
    for (rt::Clip* part : {openMC, &lightMC, &after, &uranai}) part->hide();
    openMC->gotoAndStop(1);
    // Before the panel gives power, a press clicks back, and the note says so; the open pot has one too, as
    // it holds the fortune and once it is empty.
    onTap(closeMC->clip("mc_dark"), [this] {
      playSE("SE_KATI_MODOSU");
      notifyParentAsideFlg = hand_note::kNoPower;
    });
    onTap(after, [this] {
      notifyParentAsideFlg = uranai.visible() ? hand_note::kPotHolding : hand_note::kPotEmptied;
    });
  }

  bool play_loop() override {
    closeMC->clip("mc_dark").setVisible(!powered());
    lightMC.setVisible(powered());
    if (before.visible() && openMC->reached("ANIM_END")) liftLid();
    const bool idle = PressSequence::play_loop();
    // Each sparrow shows the digit pressed for it.
    lightLamps(lightMC, presses());
    return idle;
  }

  /// Solved, the pot stays open and its lamps lit: the reset button no longer shows.
  void hakoRepair() override {
    PressSequence::hakoRepair();
    pro().openedHako.set(kPotBit);
    notifyParenResetButton = false;
    notifyParentGimmicAnim = 1;
    openMC->gotoAndPlay(1);
  }

  void gimmicReset() override {
    PressSequence::gimmicReset();
    raise(0);
  }

 private:
  /// Named by the digit that each bears.
  enum { TAP_8 = 1, TAP_0 = 2, TAP_6 = 3, TAP_4 = 4 };
  static constexpr int BUTTON_NUM = 4, kRise = 25;

  void onPress(int number) override { raise(number); }

  /// The button last pressed stands above the others.
  void raise(int raised) {
    for (int no = 1; no <= BUTTON_NUM; ++no) button(no).setY(no == raised ? homeY - kRise : homeY);
  }

  void startOpenSe() override {}

  void liftLid() {
    before.hide();
    after.show();
    uranai.show();
    getItemHitAreaView(kFortune);
    playSE("SE_OPEN_STONE");
    notifyParentGimmicAnim = -1;
  }

  void onItemGet(int itemNo) override {
    PressSequence::onItemGet(itemNo);
    uranai.hide();
    pro().notifyStageGetItem = kFortune;
  }

  rt::Clip& lightMC = clip("mc_close").clip("mc_light");
  const double homeY = clip("mc_close").clip("mc_button1").y();
  rt::Clip& before = clip("mc_open").clip("mc_before");
  rt::Clip& after = clip("mc_open").clip("mc_after");
  rt::Clip& uranai = clip("mc_open").clip("mc_uranai");
};
RT_CLIP_CLASS(KAKUDAI_HAND_2);

/// The solar panel, whose dirt comes off under the dragged cloth.
class KAKUDAI_HAND_3 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    emptyClip(kakudaiStainMC);
    kakudaiStainMC.addChild(std::make_shared<rt::Bitmap>(stain));
    onTap(kakudaiStainMC, [this] { tapped = true; });
    onTap(clip("mc_sparrowHitArea"), [this] {
      playSE("SE_SUZUME");
      notifyParentAsideFlg = hand_note::kSparrow;
    });
  }

  bool play_loop() override {
    if (std::exchange(tapped, false) && !powered()) notifyParentTalkFlg = kDirty;
    // Brought close by the cloth, the roof has her say how it is rubbed.
    if (std::exchange(clothHeading, ClothHeading::Nowhere) == ClothHeading::ToTheRoof && !powered())
      notifyParentTalkFlg = kRubIt;
    return KAKUDAI_BASE::play_loop();
  }

  void dispReset() override {
    KAKUDAI_BASE::dispReset();
    toldNotAllOff = false;
  }

  void isDownItem(int itemNo, double posX, double posY) override {
    if (itemNo == kCloth) oldDrawPoint = stampCorner({posX, posY});
    wiped = false;
  }

  void isMoveItem(int itemNo, double posX, double posY) override {
    if (itemNo != kCloth || !kakudaiStainMC.hitTestPoint({posX, posY})) return;
    wipeTo(stampCorner({posX, posY}));
    wiped = true;
  }

  void isUpItem(int itemNo, double /*posX*/, double /*posY*/) override {
    if (powered()) return;
    // Let go without a stroke over the mud, the cloth has her say again how the roof is rubbed.
    if (itemNo == kCloth && !wiped) {
      notifyParentTalkFlg = kRubIt;
      return;
    }
    if (!cleanEnough()) {
      // The first stroke that leaves mud behind, each time the panel is looked at, says that all must go.
      if (std::exchange(wiped, false) && !std::exchange(toldNotAllOff, true))
        notifyParentTalkFlg = kNotAllOff;
      return;
    }
    pro().HAND_STAT = Pro::HAND_STAT_LIGHT;
    notifyParentClearFlg = notifyParentNotClearFlg = 1;
  }

 private:
  static constexpr int kDirtLeftPercent = 20;

  rt::Point stampCorner(rt::Point onStage) const {
    const rt::Point centre = kakudaiStainMC.globalToLocal(onStage);
    return {centre.x - yubiBmd->width() / 2.0, centre.y - yubiBmd->height() / 2.0};
  }

  /// A stamp for every pixel of the way, so that a quick hand leaves no gaps.
  void wipeTo(rt::Point drawPoint) {
    const rt::Point from = std::exchange(oldDrawPoint, drawPoint);
    const double dx = drawPoint.x - from.x, dy = drawPoint.y - from.y;
    const double length = std::max(std::abs(dx), std::abs(dy));
    for (int i = 1; i <= length; ++i) wipeAt({from.x + dx * i / length, from.y + dy * i / length});
    wipeAt(drawPoint);
  }

  void wipeAt(rt::Point corner) { stain->stamp(*yubiBmd, rt::toInt(corner.x), rt::toInt(corner.y), 0); }

  bool cleanEnough() const {
    int allowed = stain->width() * stain->height() * kDirtLeftPercent / 100;
    for (int y = 0; y < stain->height(); ++y) {
      for (int x = 0; x < stain->width(); ++x) {
        if (stain->pixel(x, y) != 0 && --allowed < 0) return false;
      }
    }
    return true;
  }

  rt::Clip& kakudaiStainMC = clip("mc_stain");
  const std::shared_ptr<rt::BitmapData> stain = gameBmp("BMP_STAIN")->toPixels();
  const std::shared_ptr<const rt::BitmapData> yubiBmd = gameBmp("BMP_YUBI")->toPixels();

  rt::Point oldDrawPoint;
  bool tapped = false;
  bool wiped = false;          ///< the stroke under way has rubbed the panel
  bool toldNotAllOff = false;  ///< since the panel was last brought into view
};
RT_CLIP_CLASS(KAKUDAI_HAND_3);

}  // namespace
}  // namespace tovra
