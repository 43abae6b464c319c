// Stage 19, the class party. Only five of the tree's ornaments still light up, and the lock wants each at the
// height of its bough.
#include <array>

#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

constexpr int kBox = 1;  ///< its bit in `openedHako`
constexpr int kColumns = 5;
/// A mark's y at the lowest place, and its rise to the next, as the lock is drawn.
constexpr int kLowestY = 58, kStepY = 69;
/// Where each column's mark stands, counted from 1 at the bottom; the columns' close-up keeps it.
std::array<int, kColumns> placesNow{};

/// The lock drawn on the box, which is seen from further off than its columns: each mark `mc_mark<n>`
/// stands where its column was left.
void showPlaces(const rt::Clip& lock) {
  for (int column = 1; column <= kColumns; ++column)
    lock.clip(numbered("mc_mark#", column)).setY(kLowestY - kStepY * (placesNow[column - 1] - 1));
}

class STAGE_CHRISTMAS : public STAGE_BASE {
 public:
  explicit STAGE_CHRISTMAS(const rt::Layout& layout) : STAGE_BASE(layout) { placesNow.fill(1); }

  Phases phases() const override {
    const std::vector<std::string_view> props{"mc_hako", "mc_tree"};
    return {
        .story = {.host = 1, .client1 = 1, .client2 = 1, .props = props},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = props,
                   .talks = {Client1, Client2},
                   .zooms = {1, 2},
                   .asides = {kHer, kBlackboard, kNoticeBoard, kMotto, kSpeaker, kChalk, kGarland, kWindow,
                              kCeilingLights}},
        .epilogue = {.host = 2, .client1 = 3, .client2 = 3, .props = props, .kakera = true},
    };
  }

  /// The box seen from afar shows the marks as they were left, and opens with the one in its close-up.
  bool play_loop() override {
    showPlaces(hako_.clip("mc_shut").clip("mc_lock"));
    const bool open = pro().openedHako[kBox];
    hako_.clip("mc_shut").setVisible(!open);
    hako_.clip("mc_opened").setVisible(open);
    return STAGE_BASE::play_loop();
  }

 private:
  enum Aside {
    kHer = 1,
    kBlackboard = 2,
    kNoticeBoard = 3,
    kMotto = 4,
    kSpeaker = 5,
    kChalk = 7,
    kGarland = 9,
    kWindow = 10,
    kCeilingLights = 11
  };

  rt::Clip& hako_ = clip("mc_hako");
};
RT_CLIP_CLASS(STAGE_CHRISTMAS);

/// The present. Its lock shows where the columns were left; the room's box opens with its lid.
class KAKUDAI_CHRISTMAS_1 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_CHRISTMAS_1(const rt::Layout& layout) : KAKUDAI_BASE(layout) { roomBoxBit = kBox; }

  bool play_loop() override {
    showPlaces(closeMC->clip("mc_lockUnset"));
    return KAKUDAI_BASE::play_loop();
  }
};
RT_CLIP_CLASS(KAKUDAI_CHRISTMAS_1);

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
  static constexpr int BUTTON_MAX = kColumns, kPlaces = 4;
  static constexpr int DEFAULT_Y = kLowestY, MASS_Y = kStepY;
  using Places = std::array<int, BUTTON_MAX>;  ///< counted from 1 at the bottom
  static constexpr Places anserList{4, 3, 1, 3, 2};

  void hang(int column, int place) {
    gimmicStat[column] = place;
    placesNow[column] = place;
    markMC[column]->setY(DEFAULT_Y - MASS_Y * (place - 1));
  }

  const std::vector<rt::Clip*> markMC = numberedChildren(clip("mc_bg"), "mc_mark#", BUTTON_MAX);
  Places gimmicStat{};
};
RT_CLIP_CLASS(KAKUDAI_CHRISTMAS_3);

}  // namespace
}  // namespace tovra
