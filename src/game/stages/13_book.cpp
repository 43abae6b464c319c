// Stage 13, outside the bookshop. A lantern lights up a dark bin, in which lies the knob of the box.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum Item { ITEM_NOBU = 1, ITEM_LIGHT = 2 };
enum HostTalk { kTooDark = 1, kFoundSwitch = 2, kNoKnob = 3 };
/// The lantern's states, as `Pro::itemState_BOOK` holds them.
enum Light { LIGHT_ON = 1, LIGHT_OFF = 2 };

class STAGE_BOOK : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_hako"}},
        .puzzle = {.client2 = 2,
                   .props = {"mc_hako", "mc_lamp"},
                   .talks = {Client2},
                   .zooms = {1, 2},
                   .items = {ITEM_LIGHT},
                   .asides = {1, 2}},
        .epilogue = {.host = 2, .client1 = 2, .client2 = 3, .kakera = true},
    };
  }

 private:
  void onItemGet(int itemNo) override {
    STAGE_BASE::onItemGet(itemNo);
    clip("mc_lamp").hide();
  }
};
RT_CLIP_CLASS(STAGE_BOOK);

/// The box. With its knob back on, a tap opens it.
class KAKUDAI_BOOK_1 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(*closeMC, [this] { buttonFlg = TAP_KEY_NON; });
    onTap(clearArea, [this] { buttonFlg = TAP_CLEAR; });
  }

  bool play_loop() override {
    const int tapped = std::exchange(buttonFlg, 0);
    if (tapped == TAP_CLEAR) notifyParentClearFlg = 1;
    if (tapped == TAP_KEY_NON) notifyParentTalkFlg = kNoKnob;
    const bool idle = KAKUDAI_BASE::play_loop();
    showShutBox();
    return idle;
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return false;
    showShutBox();
    return true;
  }

 private:
  enum { TAP_CLEAR = 1, TAP_KEY_NON = 3 };

  /// The base knows of one shut picture only, and shows that at every opening of the view.
  void showShutBox() {
    const bool shut = !openMC->visible(), hasKnob = isItemUse(ITEM_NOBU);
    closeMC->setVisible(shut && !hasKnob);
    boxWithKnob.setVisible(shut && hasKnob);
    clearArea.setVisible(shut && hasKnob);
  }

  rt::Clip& boxWithKnob = clip("mc_close_item");
  rt::Clip& clearArea = clip("mc_clearHitArea");
};
RT_CLIP_CLASS(KAKUDAI_BOOK_1);

/// The bin. The knob is drawn inside its item area, and comes and goes with it.
class KAKUDAI_BOOK_2 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(darkBin, [this] { buttonFlg = TAP_DARK; });
  }

  bool play_loop() override {
    if (std::exchange(buttonFlg, 0) == TAP_DARK) notifyParentTalkFlg = kTooDark;
    return KAKUDAI_BASE::play_loop();
  }

  /// An unlit lantern is refused before the base can mark it as used.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (pro().itemState_BOOK != LIGHT_ON || !KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return false;
    darkBin.setInputEnabled(false);
    litBin.show();
    litBin.gotoAndPlay(1);
    getItemHitAreaView(ITEM_NOBU);
    return true;
  }

 private:
  static constexpr int TAP_DARK = 1;

  rt::Clip& darkBin = clip("mc_dastBox_dark");
  rt::Clip& litBin = clip("mc_dastBox_bright");
};
RT_CLIP_CLASS(KAKUDAI_BOOK_2);

/// The lantern. A tap turns it over, and its switch is underneath.
class ITEM_BOOK_2 : public ITEM_BASE {
 public:
  using ITEM_BASE::ITEM_BASE;

  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    lightState = LIGHT_OFF;
    turnedOver = false;
    for (const Part& part : kParts) onTap(itemMC->clip(part.name), [this, &part] { tapFlag = part.side; });
    showParts();
  }

  void play_loop() override {
    const Side tapped = std::exchange(tapFlag, Side::None);
    if (tapped == Side::Front && lightState == LIGHT_OFF) notifyParentTalkFlg = kFoundSwitch;
    if (tapped == Side::Front || tapped == Side::Bottom) turnedOver = tapped == Side::Front;
    if (tapped == Side::Switch) flickSwitch();
    if (tapped != Side::None) showParts();
    pro().itemState_BOOK = lightState;
  }

 private:
  enum class Side { None, Front, Bottom, Switch };
  struct Part {
    std::string_view name;
    Side side;
    Light light;
  };
  static constexpr Part kParts[] = {
      {"mc_dark", Side::Front, LIGHT_OFF},
      {"mc_bright", Side::Front, LIGHT_ON},
      {"mc_bottom_OFF", Side::Bottom, LIGHT_OFF},
      {"mc_bottom_ON", Side::Bottom, LIGHT_ON},
      {"mc_light_buttonOFF", Side::Switch, LIGHT_OFF},
      {"mc_light_buttonON", Side::Switch, LIGHT_ON},
  };

  void flickSwitch() {
    lightState = lightState == LIGHT_ON ? LIGHT_OFF : LIGHT_ON;
    if (lightState == LIGHT_OFF) return playSE("SE_KATI_MODOSU");
    playSE("SE_KATI_OSU");
    playSE("SE_LOW_LIGHT");
  }

  void showParts() {
    for (const Part& part : kParts)
      itemMC->clip(part.name).setVisible(part.light == lightState &&
                                         turnedOver == (part.side != Side::Front));
  }

  Light lightState = LIGHT_OFF;
  bool turnedOver = false;
  Side tapFlag = Side::None;
};
RT_CLIP_CLASS(ITEM_BOOK_2);

}  // namespace
}  // namespace tovra
