// Stage 9, the garden. A word chain chalked on the path goes on through the six picture tiles of the box.
#include <algorithm>

#include "game/puzzle/FragmentStage.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

/// A tile, with a picture on its front and the picture's word on its back.
class GIMMIC_KAKERA05 : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;

  void noInit(int number) {
    addCentredBmp(omoteMC, numbered("BMP_KAKERA05_OMO_#", number));
    addCentredBmp(uraMC, numbered("BMP_KAKERA05_URA_#", number));
    turnOver(false);
  }

  void turnOver(bool over) {
    omoteMC.setVisible(!over);
    uraMC.setVisible(over);
  }

 private:
  rt::Clip& omoteMC = clip("mc_omote");
  rt::Clip& uraMC = clip("mc_ura");
};
RT_CLIP_CLASS(GIMMIC_KAKERA05);

class KAKUDAI_KAKERA05_2;
/// The tiles' close-up, once it is made.
KAKUDAI_KAKERA05_2* tileLock = nullptr;

/// The tiles.
class KAKUDAI_KAKERA05_2 : public OrderedButtons {
 public:
  explicit KAKUDAI_KAKERA05_2(const rt::Layout& layout)
      : OrderedButtons(layout, {.answer = {5, 1, 3, 4, 6, 2}, .buttons = {kTiles, kNoShrink}}) {
    tileLock = this;
  }

  ~KAKUDAI_KAKERA05_2() override {
    if (tileLock == this) tileLock = nullptr;
  }

  void checkPrearrangedItems() override {
    OrderedButtons::checkPrearrangedItems();
    for (int number = 1; number <= buttonCount(); ++number) tile(number).noInit(number);
  }

 protected:
  void mark(int number, bool pressed) override {
    OrderedButtons::mark(number, pressed);
    tile(number).turnOver(pressed);
  }

 private:
  static constexpr std::string_view kTiles = "mc_button#";

  GIMMIC_KAKERA05& tile(int number) const { return child<GIMMIC_KAKERA05>(numbered(kTiles, number)); }
};
RT_CLIP_CLASS(KAKUDAI_KAKERA05_2);

/// The lock on the front of a box, in the close-up or in the garden: its six tiles and places show those of
/// the tiles' close-up as they stand.
class BoxLock {
 public:
  explicit BoxLock(const rt::Clip& holder) : holder_(holder) {}

  void setUp() const {
    for (int number = 1; number <= kTileCount; ++number) tile(number).noInit(number);
  }

  void show() const {
    if (!tileLock) return;
    const std::vector<int>& presses = tileLock->presses();
    for (int number = 1; number <= kTileCount; ++number)
      tile(number).turnOver(std::ranges::count(presses, number) > 0);
    lightLamps(holder_, presses);
  }

 private:
  static constexpr int kTileCount = 6;

  GIMMIC_KAKERA05& tile(int number) const {
    return holder_.child<GIMMIC_KAKERA05>(numbered("mc_tile#", number));
  }

  const rt::Clip& holder_;
};

/// The box. Its lock shows the tiles and places as the close-up holds them.
class KAKUDAI_KAKERA05_1 : public FragmentBox {
 public:
  using FragmentBox::FragmentBox;

  void checkPrearrangedItems() override {
    FragmentBox::checkPrearrangedItems();
    lock_.setUp();
  }

  bool play_loop() override {
    lock_.show();
    return FragmentBox::play_loop();
  }

 private:
  BoxLock lock_{*this};
};
RT_CLIP_CLASS(KAKUDAI_KAKERA05_1);

/// The chalk on the path. A tap on the drawing, or on the chalk beside it, has her read it.
class KAKUDAI_KAKERA05_3 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(clip("mc_drawingHitArea"), [this] { notifyParentTalkFlg = kDrawingTalk; });
    onTap(clip("mc_chalkHitArea"), [this] { notifyParentTalkFlg = kChalkTalk; });
  }

 private:
  static constexpr int kDrawingTalk = 1, kChalkTalk = 2;
};
RT_CLIP_CLASS(KAKUDAI_KAKERA05_3);

class STAGE_KAKERA05 : public FragmentStage {
 public:
  using FragmentStage::FragmentStage;
  std::string_view placeSound() const override { return "SE_FOUNTAIN"; }

  /// The box on the bench stays open once the fragment has been taken from it.
  Phases phases() const override { return withFragmentBox(FragmentStage::phases()); }

  void checkAllSetMC() override {
    FragmentStage::checkAllSetMC();
    for (const BoxLock& lock : locks_) lock.setUp();
  }

  /// The boxes on the bench show the lock as its close-up does.
  bool play_loop() override {
    for (const BoxLock& lock : locks_) lock.show();
    return FragmentStage::play_loop();
  }

 private:
  const std::array<BoxLock, 3> locks_{BoxLock(clip("mc_boxShut")), BoxLock(clip("mc_boxOpen")),
                                      BoxLock(clip("mc_client2_1"))};
};
RT_CLIP_CLASS(STAGE_KAKERA05);

}  // namespace
}  // namespace tovra
