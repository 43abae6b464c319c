// Stage 19, the class party. Only five of the tree's ornaments still light up, and the lock wants each at the
// height of its bough.
#include <array>

#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

class STAGE_CHRISTMAS : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    const std::vector<std::string_view> props{"mc_hako", "mc_tree"};
    return {
        .story = {.host = 1, .client1 = 1, .client2 = 1, .props = props},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = props,
                   .talks = {Client1, Client2},
                   .zooms = {1, 2},
                   .asides = {kHer}},
        .epilogue = {.host = 2, .client1 = 3, .client2 = 3, .props = {"mc_tree"}, .kakera = true},
    };
  }

 private:
  enum { kHer = 1 };
};
RT_CLIP_CLASS(STAGE_CHRISTMAS);

/// Five columns. Each button lifts its ornament by one place, and from the top back to the bottom.
class KAKUDAI_CHRISTMAS_3 : public Lock {
 public:
  explicit KAKUDAI_CHRISTMAS_3(const rt::Layout& layout) : Lock(layout, Opens::Fragment) {}

  void checkPrearrangedItems() override {
    Lock::checkPrearrangedItems();
    addButtons({"mc_button#"}, BUTTON_MAX);
    gimmicReset();
  }

  bool play_loop() override {
    if (const int number = std::exchange(buttonFlg, 0))
      hang(number - 1, gimmicStat[number - 1] % kPlaces + 1);
    if (gimmicStat == anserList) onSolved();
    return Lock::play_loop();
  }

  void gimmicReset() override {
    for (int column = 0; column < BUTTON_MAX; ++column) hang(column, 1);
  }

 protected:
  void onButton(int number) override { buttonFlg = number; }

 private:
  static constexpr int BUTTON_MAX = 5, kPlaces = 4;
  static constexpr int DEFAULT_Y = 58, MASS_Y = 69;
  using Places = std::array<int, BUTTON_MAX>;  ///< counted from 1 at the bottom
  static constexpr Places anserList{4, 3, 1, 3, 2};

  void hang(int column, int place) {
    gimmicStat[column] = place;
    markMC[column]->setY(DEFAULT_Y - MASS_Y * (place - 1));
  }

  const std::vector<rt::Clip*> markMC = numberedChildren(clip("mc_bg"), "mc_mark#", BUTTON_MAX);
  Places gimmicStat{};
};
RT_CLIP_CLASS(KAKUDAI_CHRISTMAS_3);

}  // namespace
}  // namespace tovra
