// Stage 11, the school. The buttons of a pencil case are five subjects, pressed in the order of Thursday's
// lessons.
#include "game/puzzle/FragmentStage.h"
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

/// The scene's notes for the desk's close-up.
enum DeskAside { kSticker = 16, kTimetable = 17, kPencil = 18 };

class KAKUDAI_KAKERA03_1;
/// The case's close-up, once it is made.
const KAKUDAI_KAKERA03_1* caseLock = nullptr;

/// The pencil case.
class KAKUDAI_KAKERA03_1 : public OrderedButtons {
 public:
  explicit KAKUDAI_KAKERA03_1(const rt::Layout& layout)
      : OrderedButtons(layout, {.answer = {3, 2, 5, 1, 4}}) {
    caseLock = this;
  }

  ~KAKUDAI_KAKERA03_1() override {
    if (caseLock == this) caseLock = nullptr;
  }

  void checkPrearrangedItems() override {
    OrderedButtons::checkPrearrangedItems();
    for (auto* piece : numberedChildren<GIMMIC_KAKERA03>(*closeMC, "mc_button#", BUTTON_NUM)) {
      addButton(*piece, kNoShrink, "SE_BUTTON");
      piece->noInit(buttonCount());
    }
    hakoClearedFlag = isRevisit();
    onTap(closeMC->clip("mc_stickerHitArea"), [this] { notifyParentAsideFlg = kSticker; });
    onTap(clip("mc_timetableHitArea"), [this] { notifyParentAsideFlg = kTimetable; });
    onTap(clip("mc_pencilHitArea"), [this] { notifyParentAsideFlg = kPencil; });
  }

 protected:
  void mark(int number, bool pressed) override { covers_.setVisible(number, pressed); }

 private:
  static constexpr int BUTTON_NUM = 5;

  const OptionalClips covers_{closeMC, "mc_gray#"};
};
RT_CLIP_CLASS(KAKUDAI_KAKERA03_1);

/// The classroom. The case on the desk shows the presses of its close-up, and lies open once it is solved.
class STAGE_KAKERA03 : public FragmentStage {
 public:
  using FragmentStage::FragmentStage;

  bool play_loop() override {
    if (caseLock) markPressed(covers_, caseLock->presses());
    return FragmentStage::play_loop();
  }

 protected:
  Phases phases() const override {
    Phases table = FragmentStage::phases();
    for (Phase* phase : {&table.story, &table.puzzle}) phase->props.push_back("mc_case");
    // Once the fragment is out, the case lies open on the desk.
    for (Phase* phase : {&table.epilogue, &*table.revisit}) phase->props.push_back("mc_caseOpen");
    return table;
  }

 private:
  const OptionalClips covers_{&clip("mc_case"), "mc_gray#"};
};
RT_CLIP_CLASS(STAGE_KAKERA03);

}  // namespace
}  // namespace tovra
