// Stage 18, the roof. In each of four pictures the cat sits on one of six things, and the lock asks which.
#include <array>
#include <utility>

#include "game/puzzle/BoxStages.h"
#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum Face { kTulip = 1, kHeart, kFish, kStar, kUmbrella, kLetter };
constexpr int kBox = 1;  ///< its bit in `openedHako`
enum Aside {
  kHer = 1,
  kDoor = 2,
  kPawPrints = 3,
  kPhotos = 4,
  kTank = 5,
  kPlanter = 6,
  kLadder = 7,
  kHeartbeat = 8,
  kLamp = 9,
  kSun = 10
};

/// What the dials show, for the pictures of the lock on the box; the lock's close-up keeps it.
std::array<int, 4> dialsNow{kTulip, kTulip, kTulip, kTulip};
LockFace catFace(const rt::Clip& lock) { return {lock, "BMP_NEKO01STR_#", {kTulip, kTulip, kTulip, kTulip}}; }

class STAGE_NEKO01 : public CatStage {
 public:
  explicit STAGE_NEKO01(const rt::Layout& layout) : CatStage(layout) { dialsNow.fill(kTulip); }

  /// Here the box is in view from the start, and stays, open, to the end. She, the door to the stairs and
  /// the paw prints answer a tap with a word.
  Phases phases() const override {
    Phases table = CatStage::phases();
    table.story.props = table.epilogue.props = {boxName()};
    table.puzzle.asides = {kHer, kDoor, kPawPrints, kTank, kPlanter, kLadder, kHeartbeat, kLamp, kSun};
    return table;
  }

  /// The box seen from afar shows the dials as they were left, and opens with the one in its close-up.
  bool play_loop() override {
    farFace_.show(dialsNow);
    const bool open = pro().openedHako[kBox];
    hako_.clip("mc_shut").setVisible(!open);
    hako_.clip("mc_opened").setVisible(open);
    return CatStage::play_loop();
  }

 private:
  rt::Clip& hako_ = clip("mc_hako");
  LockFace farFace_ = catFace(hako_.clip("mc_shut").clip("mc_lock"));
};
RT_CLIP_CLASS(STAGE_NEKO01);

/// The box. Its lock shows what the dials were left at; the room's box opens with its lid.
class KAKUDAI_NEKO01_1 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_NEKO01_1(const rt::Layout& layout) : KAKUDAI_BASE(layout) { roomBoxBit = kBox; }

  bool play_loop() override {
    face_.show(dialsNow);
    return KAKUDAI_BASE::play_loop();
  }

 private:
  LockFace face_ = catFace(closeMC->clip("mc_lockUnset"));
};
RT_CLIP_CLASS(KAKUDAI_NEKO01_1);

TOVRA_DIAL(GIMMIC_NEKO01, "NEKO01", kTulip, kLetter);

class KAKUDAI_NEKO01_2 : public DialLock {
 public:
  explicit KAKUDAI_NEKO01_2(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_button#",
                          .answer = {kStar, kHeart, kLetter, kHeart},
                          .buttons = {"mc_button#", kNoShrink},
                          .shows = dialsNow}) {}
};
RT_CLIP_CLASS(KAKUDAI_NEKO01_2);

/// The four photographs. A tap on them has a word, at the foot of the scene.
class KAKUDAI_NEKO01_3 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(clip("mc_photosHitArea"), [this] { notifyParentAsideFlg = kPhotos; });
  }
};
RT_CLIP_CLASS(KAKUDAI_NEKO01_3);

}  // namespace
}  // namespace tovra
