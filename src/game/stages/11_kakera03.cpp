// Stage 11, the school. The buttons of a pencil case are five subjects, pressed in the order of Thursday's
// lessons.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

/// A button with the picture of a subject.
class GIMMIC_KAKERA03 : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;
  void noInit(int number) { addCentredBmp(*this, numbered("BMP_KAKERA03_STR_#", number)); }
};
RT_CLIP_CLASS(GIMMIC_KAKERA03);

/// The pencil case.
class KAKUDAI_KAKERA03_1 : public OrderedButtons {
 public:
  explicit KAKUDAI_KAKERA03_1(const rt::Layout& layout)
      : OrderedButtons(layout, {.answer = {3, 2, 5, 1, 4}}) {}

  void checkPrearrangedItems() override {
    OrderedButtons::checkPrearrangedItems();
    for (auto* piece : numberedChildren<GIMMIC_KAKERA03>(*closeMC, "mc_button#", BUTTON_NUM)) {
      addButton(*piece, kNoShrink, "SE_BUTTON");
      piece->noInit(buttonCount());
    }
    hakoClearedFlag = isRevisit();
  }

 protected:
  void mark(int number, bool pressed) override { covers_.setVisible(number, pressed); }

 private:
  static constexpr int BUTTON_NUM = 5;

  const OptionalClips covers_{closeMC, "mc_gray#"};
};
RT_CLIP_CLASS(KAKUDAI_KAKERA03_1);

}  // namespace
}  // namespace tovra
