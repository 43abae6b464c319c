// Stage 15, the hospital corridor. A coin buys a bottle of water, the small boy opens it, and the water
// floats the key of the medicine box out of a vase.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum Item { kCoin = 1, kShutBottle = 2, ITEM_KEY = 3, ITEM_DRINK = 4 };
enum HostTalk { kStiffCap = 1, kKeyInVase = 2, kLockedBox = 3 };

class STAGE_INJECTION : public STAGE_BASE {
 public:
  explicit STAGE_INJECTION(const rt::Layout& layout) : STAGE_BASE(layout) { itemGetKeyNo = kShutBottle; }

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_obj1", "mc_obj2"}},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_obj1", "mc_obj2"},
                   .talks = {Client1, Client2},
                   .zooms = {1, 2, 3},
                   .asides = {1, 2}},
        .epilogue = {.host = 1, .client1 = 1, .client2 = 3, .kakera = true},
    };
  }

 private:
  static constexpr int kOpenBottleTalk = 3;

  /// Until there is a bottle to open, the children skip to their last talk.
  int gateTalk(Character client, int talk) override {
    if (client != Client2) return talk;
    if (itemGetKeyFlg) return std::exchange(itemGetTalkFlg, false) ? kOpenBottleTalk : talk;
    if (talk != kOpenBottleTalk) return talk;
    itemGetTalkFlg = true;
    return client2TalkMax();
  }

  bool itemGetTalkFlg = false;  ///< the talk that opens the bottle is held back
};
RT_CLIP_CLASS(STAGE_INJECTION);

/// The vase. Its "open box" is the vase full of water, and the key is drawn inside its item area.
class KAKUDAI_INJECTION_1 : public InnerBox {
 public:
  using InnerBox::InnerBox;

  void checkPrearrangedItems() override {
    InnerBox::checkPrearrangedItems();
    onTap(*closeMC, [this] { buttonFlg = TAP_CLOSE; });
  }

  bool play_loop() override {
    if (std::exchange(buttonFlg, 0) == TAP_CLOSE) notifyParentTalkFlg = kKeyInVase;
    return InnerBox::play_loop();
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo != ITEM_DRINK || !InnerBox::isHitTestItem(itemNo, obj)) return false;
    notifyParentClearFlg = notifyParentNotClearFlg = notifyParentNonClearSEFlg = 1;
    playSE("SE_WATER_IN");
    closeMC->gotoAndPlay("POUR_START");
    return true;
  }

 private:
  static constexpr int TAP_CLOSE = 1;
};
RT_CLIP_CLASS(KAKUDAI_INJECTION_1);

/// The medicine box.
class KAKUDAI_INJECTION_2 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(*closeMC, [this] { notifyParentTalkFlg = kLockedBox; });
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo != ITEM_KEY || !KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return false;
    notifyParentClearFlg = 1;
    return true;
  }
};
RT_CLIP_CLASS(KAKUDAI_INJECTION_2);

/// The vending machine.
class KAKUDAI_INJECTION_3 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(clip("mc_onButton"), [this] { buttonFlg = kBuy; });
    showCredit(false);
  }

  bool play_loop() override {
    if (std::exchange(buttonFlg, 0) == kBuy) {
      notifyParentItemGetFlg = kShutBottle;
      showCredit(false);
      playSE("SE_CAN_OUT");
    }
    return KAKUDAI_BASE::play_loop();
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return false;
    showCredit(true);
    playSE("SE_COIN_IN");
    return true;
  }

 private:
  static constexpr int kBuy = 1;

  void showCredit(bool paid) {
    clip("mc_onButton").setVisible(paid);
    clip("mc_yen").setVisible(paid);
    clip("mc_offButton").setVisible(!paid);
  }
};
RT_CLIP_CLASS(KAKUDAI_INJECTION_3);

/// The bottle whose cap she cannot turn.
class ITEM_INJECTION_2 : public ITEM_BASE {
 public:
  using ITEM_BASE::ITEM_BASE;

  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    onTap(*closeMC, [this] { tapped = true; });
  }

  void play_loop() override {
    if (std::exchange(tapped, false)) notifyParentTalkFlg = kStiffCap;
  }

 private:
  bool tapped = false;
};
RT_CLIP_CLASS(ITEM_INJECTION_2);

}  // namespace
}  // namespace tovra
