// Stage 16, the sickroom. Four leaves overlap on the window, the first that she stuck there undermost; the
// leaves of the box are pressed in that order.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

/// The box on the sill.
class KAKUDAI_KAKERA04_1 : public OrderedButtons {
 public:
  explicit KAKUDAI_KAKERA04_1(const rt::Layout& layout) : OrderedButtons(layout, {.answer = {4, 1, 2, 3}}) {}

  void checkPrearrangedItems() override {
    OrderedButtons::checkPrearrangedItems();
    for (rt::Clip* leaf : numberedChildren(closeMC->clip("mc_leaf"), "mc_leaf#", BUTTON_NUM))
      addButton(*leaf, kNoShrink, "SE_BUTTON");
    closeMC->setVisible(!isRevisit());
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
};
RT_CLIP_CLASS(KAKUDAI_KAKERA04_1);

}  // namespace
}  // namespace tovra
