// Stage 33, the shrine on the night of the festival. The goldfish stall gives a key, and the shooting gallery
// the box that it opens; they can be played in either order.
#include <algorithm>
#include <initializer_list>

#include "game/puzzle/Stage.h"
#include "game/stages/33_maturi/StallNote.h"

namespace tovra {
namespace {

class STAGE_MATURI : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .talks = {Client1},
                   .zooms = {1, 2},
                   .asides = {kGirl, kStoolByTheGallery, kHerself, kBoy, kStoolByTheFish, kLanterns, kPlaque,
                              kShrine}},
        .epilogue = {.host = 2, .client1 = 3, .client2 = 3, .props = {"mc_fireworks"}, .kakera = true},
    };
  }

  bool play_loop() override {
    showStalls();
    const Pro& flags = pro();
    // The girl eyes the next stall until both are won.
    const bool bothWon = flags.MATURI_KEY_WON && flags.MATURI_PRIZE_FALLEN;
    tovra::setVisible(asideHitAreas[kGirl], inPuzzle() && !bothWon);
    tovra::setVisible(asideHitAreas[kGirlBothWon], inPuzzle() && bothWon);
    return STAGE_BASE::play_loop();
  }

  /// The scene is not stepped after the puzzle: the tin leaves the gallery as the boy takes it.
  void scenario2Deployment() override {
    STAGE_BASE::scenario2Deployment();
    showStalls();
  }

  /// The key put on the gallery brings the gallery close, where its box takes the key (once it is down, a
  /// note says so; before, the keeper greets the player). Held out to the pair, it has the boy point to the
  /// gallery.
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo == kKey && inPuzzle()) {
      if (droppedOn(kakudaiHitAreas[kGallery], obj)) {
        notifyParentKakudaiDisp = kGallery;
        if (pro().MATURI_PRIZE_FALLEN) aside(kKeyToTheBox);
      } else if (std::ranges::any_of(std::initializer_list{kGirl, kGirlBothWon, kBoy},
                                     [&](int no) { return droppedOnOrUnder(asideHitAreas[no], obj); })) {
        aside(kKeyOnThePair);
      }
    }
    return STAGE_BASE::isHitTestItemObject(itemNo, obj);
  }

  /// The boy speaks only of the stalls that are still to be won, and once both are, of the box.
  int gateTalk(Character /*client*/, int talk) override {
    const bool key = pro().MATURI_KEY_WON, box = pro().MATURI_PRIZE_FALLEN;
    if (key && box) return kBothWon;
    if (key) return kOnTheSong;
    if (box) return kOnTheFish;
    return std::min(talk, kOnTheSong);
  }

  void remove() override {
    Pro& flags = pro();
    flags.MATURI_RESTART_FLG = flags.MATURI_RESTART = 0;
    flags.MATURI_CLEAR_FLG = flags.MATURI_CLEAR = flags.MATURI_SYATEKI_CLEAR = 0;
    flags.MATURI_PRIZE_FALLEN = flags.MATURI_KEY_WON = 0;
    STAGE_BASE::remove();
  }

 private:
  static constexpr int kKey = 1, kGallery = 2;
  enum Aside {
    kGirl = 1,
    kStoolByTheGallery = 2,
    kHerself = 3,
    kBoy = 4,
    kGirlBothWon = 5,
    kKeyOnThePair = 6,
    kStoolByTheFish = 7,
    kLanterns = 11,
    kPlaque = 12,
    kShrine = 16,
    kKeyToTheBox = 17
  };
  static constexpr int kOnTheFish = 2, kOnTheSong = 3, kBothWon = 4;

  /// From the epilogue on, the boy holds the tin. Once the goldfish game is won, its fish are taken up.
  void showStalls() {
    const Pro& flags = pro();
    prizeBox.setVisible(!flags.MATURI_PRIZE_FALLEN && getSceneStat() <= STAT_SCENARIO_NAZOTOKI);
    fallenBox.setVisible(flags.MATURI_PRIZE_FALLEN && inPuzzle());
    fishStall.setVisible(!flags.MATURI_KEY_WON);
    emptyFishStall.setVisible(flags.MATURI_KEY_WON);
  }

  rt::Clip& prizeBox = clip("mc_prizeBox");
  rt::Clip& fallenBox = clip("mc_prizeBoxDown");
  rt::Clip& fishStall = clip("mc_fishStall");
  rt::Clip& emptyFishStall = clip("mc_fishStallEmpty");
};
RT_CLIP_CLASS(STAGE_MATURI);

}  // namespace
}  // namespace tovra
