// Stage 35, the street. The tangled threads of four wind chimes give the shed's lock. The stepladder from the
// shed is too short until it is unfolded into a ladder, which reaches the fifth chime under the eaves.
#include <array>
#include <utility>

#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum Item { kStepladder = 1, kLadder = 2 };
enum Aside {
  kHer = 1,
  kBanner = 2,
  kBookshop = 3,
  kHerWithLadder = 4,
  kHerAtTheLadder = 5,
  kThreads = 6,
  kThreadsOfAnOpenShed = 7,
  kShedTools = 8,
  kSweetShop = 9,
  kManhole = 10,
  kPlant = 11,
  kLadderSpot = 12,  ///< the ladder let go anywhere but under the glowing chime
  kShopFront = 13,
  kDrain = 14,
  kHerWithLongLadder = 15,
  kBirds = 16,
};

class KAKUDAI_TEAR_2;
/// The shed's lock, once it is made.
const KAKUDAI_TEAR_2* shedLock = nullptr;
int glassOn(const KAKUDAI_TEAR_2& lock, int dial);

/// The shed's lock as the shed shows it, in the street and in its view: the glass on each of its dials, or
/// the first glass before the lock is made.
class ShedFace {
 public:
  explicit ShedFace(const rt::Clip& lock) : face_(lock, "BMP_TEAR_STR_#", {0, 0, 0, 0}) {}

  void show() {
    std::array<int, kDials> glasses{};
    for (int dial = 1; dial <= kDials; ++dial)
      glasses[dial - 1] = std::max(1, shedLock ? glassOn(*shedLock, dial) : 1);
    face_.show(glasses);
  }

 private:
  static constexpr int kDials = 4;
  LockFace face_;
};

class STAGE_TEAR : public STAGE_BASE {
 public:
  explicit STAGE_TEAR(const rt::Layout& layout) : STAGE_BASE(layout) { foldLadder(); }

  bool play_loop() override {
    const Pro::Shed shed = pro().TEAR_SHED_STAT;
    shedOpen.setVisible(shed != Pro::TEAR_SHED_SHUT);
    shedOpen.clip("mc_shedLadder").setVisible(shed == Pro::TEAR_SHED_LADDER);
    shedFace.show();
    showHerAside();
    hasigoArea.setVisible(inPuzzle() && hasigo.visible() && !ladderStands());
    // After the climb the ladder stays where it stood, however the story was come to.
    if (!inPuzzle() && hasigo.visible()) {
      longMC.show();
      hasigo.clip("mc_short").hide();
    }
    return STAGE_BASE::play_loop();
  }

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .shine = true},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .shine = true,
                   .talks = {Client1, Client2},
                   .zooms = {1, 3},
                   .asides = {kHer, kBanner, kBookshop, kSweetShop, kManhole, kPlant, kShopFront, kDrain,
                              kBirds}},
        .epilogue = {.host = 2, .client1 = 3, .client2 = 3, .props = {"mc_hasigo"}, .kakera = true},
    };
  }

  void checkAllSetMC() override {
    STAGE_BASE::checkAllSetMC();
    longMC.hide();
    onKeyedTap(hasigoArea, TAP_HASIGO, [this] { buttonFlg = TAP_HASIGO; });
    onKeyedTap(*shineHintAreas[1], TAP_SHINE, [this] { buttonFlg = TAP_SHINE; });
    // The glowing chime itself answers as its sparkle does.
    onKeyedTap(clip("mc_chimeHitArea"), TAP_SHINE, [this] { buttonFlg = TAP_SHINE; });
  }

  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (!STAGE_BASE::isHitTestItemObject(itemNo, obj)) return false;
    const bool reaches = pro().TEAR_HASIGO_STAT == Pro::TEAR_STAT_HASIGO_LONG;
    hasigo.show();
    longMC.setVisible(reaches);
    hasigo.clip("mc_short").setVisible(!reaches);
    if (reaches) {
      // The boy steadies it.
      clip("mc_client1_2").hide();
      client1Disp(4);
    }
    notifyParentTalkFlg = reaches ? kLongEnough : kTooShort;
    playSE("SE_BOX_DROP");
    return true;
  }

  /// The ladder, folded or not, let go where it is not taken: she says where it is to stand.
  void missedDrop(int itemNo, const rt::DisplayObject& /*obj*/) override {
    if (inPuzzle() && (itemNo == kStepladder || itemNo == kLadder)) aside(kLadderSpot);
  }

  void remove() override {
    foldLadder();
    STAGE_BASE::remove();
  }

 private:
  static constexpr int TAP_HASIGO = 1, TAP_SHINE = 2;
  enum Talk { kTooShort = 1, kLongEnough = 2, kOutOfReach = 3 };
  static constexpr int kShedOpenTalk = 3, kHoldingTheLadder = 4;

  bool ladderStands() const { return hasigo.visible() && longMC.visible(); }

  /// What she says of herself follows the ladder: to be found, to be stood up, to be climbed.
  void showHerAside() {
    const bool found = pro().TEAR_SHED_STAT == Pro::TEAR_SHED_EMPTY;
    const bool here = inPuzzle();
    tovra::setVisible(asideHitAreas[kHer], here && !found);
    const bool unfolded = pro().TEAR_HASIGO_STAT == Pro::TEAR_STAT_HASIGO_LONG;
    tovra::setVisible(asideHitAreas[kHerWithLadder], here && found && !unfolded && !ladderStands());
    tovra::setVisible(asideHitAreas[kHerWithLongLadder], here && found && unfolded && !ladderStands());
    tovra::setVisible(asideHitAreas[kHerAtTheLadder], here && ladderStands());
  }

  /// The boy, and the pair with their tangled threads, speak of the shed's lock only while it is shut; the
  /// boy, once he holds the ladder, of the climb.
  int gateTalk(Character client, int talk) override {
    if (client == Client1 && ladderStands()) return kHoldingTheLadder;
    if (pro().TEAR_SHED_STAT != Pro::TEAR_SHED_SHUT) return kShedOpenTalk;
    return std::min(talk, kShedOpenTalk - 1);
  }

  static void foldLadder() {
    pro().TEAR_HASIGO_STAT = Pro::TEAR_STAT_HASIGO_SHORT;
    pro().TEAR_SHED_STAT = Pro::TEAR_SHED_SHUT;
  }

  void tapTagCheck(int code) override {
    STAGE_BASE::tapTagCheck(code);
    if (!inPuzzle()) return;
    if (code == TAP_HASIGO && !ladderStands()) {
      hasigo.hide();
      notifyParentItemGetFlg = kStepladder;
    }
    if (code == TAP_SHINE && ladderStands()) notifyParentClearFlg = 1;
    if (code == TAP_SHINE && !ladderStands()) notifyParentTalkFlg = kOutOfReach;
  }

  rt::Clip& hasigo = clip("mc_hasigo");
  rt::Clip& hasigoArea = clip("mc_hasigoHitArea");  ///< over the shop's own areas, for the ladder before them
  rt::Clip& longMC = hasigo.clip("mc_long");
  rt::Clip& shedOpen = clip("mc_shedOpen");
  ShedFace shedFace{clip("mc_shedFace")};
};
RT_CLIP_CLASS(STAGE_TEAR);

/// The shed. The windows of its lock show the glasses that the lock's dials show.
class KAKUDAI_TEAR_1 : public InnerBox {
 public:
  explicit KAKUDAI_TEAR_1(const rt::Layout& layout) : InnerBox(layout) {
    hasigo.hide();
    onTap(festivalBox, [this] { festivalBoxTapped = true; });
    for (rt::Clip* tool : tools) onTap(*tool, [this] { notifyParentAsideFlg = kShedTools; });
  }

  bool play_loop() override {
    festivalBox.setVisible(openMC->visible());
    for (rt::Clip* tool : tools) tool->setVisible(openMC->visible());
    if (std::exchange(festivalBoxTapped, false)) notifyParentTalkFlg = kFestivalBoxTalk;
    face.show();
    return InnerBox::play_loop();
  }

  void hakoRepair() override {
    InnerBox::hakoRepair();
    hasigo.show();
    pro().TEAR_SHED_STAT = Pro::TEAR_SHED_LADDER;
  }

 private:
  void onItemGet(int itemNo) override {
    InnerBox::onItemGet(itemNo);
    hasigo.hide();
    pro().TEAR_SHED_STAT = Pro::TEAR_SHED_EMPTY;
  }

  static constexpr int kFestivalBoxTalk = 4;

  rt::Clip& hasigo = clip("mc_hasigo");
  rt::Clip& festivalBox = clip("mc_festivalBoxHitArea");  ///< the box of festival things on the shed's shelf
  const std::array<rt::Clip*, 2> tools{&clip("mc_broomHitArea"), &clip("mc_bucketHitArea")};
  bool festivalBoxTapped = false;
  ShedFace face{*closeMC};
};
RT_CLIP_CLASS(KAKUDAI_TEAR_1);

TOVRA_DIAL(GIMMIC_TEAR, "TEAR_", 1, 4);

/// The shed's lock.
class KAKUDAI_TEAR_2 : public DialLock {
 public:
  explicit KAKUDAI_TEAR_2(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_button#",
                          .answer = {kGoldfish, kButterfly, kFlower, kStar},
                          .guard = Guard::BeforeStep,
                          .buttons = {"mc_button#", kNoShrink, "SE_SWITCH_ON"},
                          .opens = Opens::InnerBox}) {
    shedLock = this;
  }

  ~KAKUDAI_TEAR_2() override {
    if (shedLock == this) shedLock = nullptr;
  }

  int glass(int number) const { return dial(number).getViewStr(); }

 private:
  enum { kGoldfish = 1, kFlower = 2, kStar = 3, kButterfly = 4 };
};
RT_CLIP_CLASS(KAKUDAI_TEAR_2);

int glassOn(const KAKUDAI_TEAR_2& lock, int dial) { return lock.glass(dial); }

/// The chimes close up. Their threads answer a tap with a note.
class KAKUDAI_TEAR_3 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_TEAR_3(const rt::Layout& layout) : KAKUDAI_BASE(layout) {
    onTap(clip("mc_threadsHitArea"), [this] {
      notifyParentAsideFlg = pro().TEAR_SHED_STAT == Pro::TEAR_SHED_SHUT ? kThreads : kThreadsOfAnOpenShed;
    });
  }
};
RT_CLIP_CLASS(KAKUDAI_TEAR_3);

/// The stepladder, which a tap unfolds.
class ITEM_TEAR_1 : public ITEM_BASE {
 public:
  using ITEM_BASE::ITEM_BASE;

  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    onTap(itemMC->clip("mc_short"), [this] { tapped = true; });
  }

  void play_loop() override {
    if (!std::exchange(tapped, false)) return;
    pro().TEAR_HASIGO_STAT = Pro::TEAR_STAT_HASIGO_LONG;
    notifyParentItemUseFlg = kStepladder;
    notifyParentItemGetFlg = kLadder;
  }

 private:
  bool tapped = false;
};
RT_CLIP_CLASS(ITEM_TEAR_1);

}  // namespace
}  // namespace tovra
