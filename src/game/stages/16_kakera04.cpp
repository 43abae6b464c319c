// Stage 16, the sickroom. Four leaves overlap on the window, the first that she stuck there undermost; the
// leaves of the box are pressed in that order.
#include "game/puzzle/FragmentStage.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

class KAKUDAI_KAKERA04_1;
/// The box's close-up, once it is made.
const KAKUDAI_KAKERA04_1* leafLock = nullptr;

/// The box on the sill.
class KAKUDAI_KAKERA04_1 : public OrderedButtons {
 public:
  explicit KAKUDAI_KAKERA04_1(const rt::Layout& layout) : OrderedButtons(layout, {.answer = {4, 1, 2, 3}}) {
    leafLock = this;
  }

  ~KAKUDAI_KAKERA04_1() override {
    if (leafLock == this) leafLock = nullptr;
  }

  void checkPrearrangedItems() override {
    OrderedButtons::checkPrearrangedItems();
    for (rt::Clip* leaf : numberedChildren(closeMC->clip("mc_leaf"), "mc_leaf#", BUTTON_NUM))
      addButton(*leaf, kNoShrink, "SE_BUTTON");
    onTap(clip("mc_windowLeavesHitArea"), [this] { notifyParentTalkFlg = kLeavesOnTheGlass; });
    onTap(closeMC->clip("mc_labelHitArea"), [this] { notifyParentAsideFlg = kLidLabel; });
    closeMC->setVisible(!isRevisit());
  }

  static constexpr int kLeavesOnTheGlass = 1;  ///< her talk on the leaves taped to the window
  static constexpr int kLidLabel = 10;         ///< the scene's note for the label on the lid

  /// The box has no open picture of the base's; once its shut one is gone, it is seen opened.
  bool play_loop() override {
    const bool idle = OrderedButtons::play_loop();
    opened_.setVisible(!closeMC->visible());
    return idle;
  }

 protected:
  /// A leaf flutters and comes to rest as it was, so a light behind it tells that it has been pressed.
  void mark(int number, bool pressed) override {
    OrderedButtons::mark(number, pressed);
    lights_.setVisible(number, pressed);
    if (pressed) button(number).gotoAndPlay(1);
  }

 private:
  static constexpr int BUTTON_NUM = 4;

  const OptionalClips lights_{closeMC, "mc_light#"};
  rt::Clip& opened_ = clip("mc_opened");
};
RT_CLIP_CLASS(KAKUDAI_KAKERA04_1);

/// The sickroom. The box on the sill lights its pressed leaves as its close-up does, and stays open once the
/// fragment has been taken from it.
class STAGE_KAKERA04 : public FragmentStage {
 public:
  using FragmentStage::FragmentStage;

  Phases phases() const override { return withFragmentBox(FragmentStage::phases()); }

  bool play_loop() override {
    if (leafLock) markPressed(lights_, leafLock->presses());
    return FragmentStage::play_loop();
  }

 private:
  const OptionalClips lights_{&clip("mc_boxShut"), "mc_light#"};
};
RT_CLIP_CLASS(STAGE_KAKERA04);

}  // namespace
}  // namespace tovra
