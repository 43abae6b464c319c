// Stage 21, the roof. The boy's calendar gives the lock its date: his ninth year, the 27th of November.
#include "game/puzzle/BoxStages.h"
#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

constexpr int kCalendar = 1;
constexpr int kBox = 1;  ///< its bit in `openedHako`
/// The calendar has been opened, so its pages have been seen.
bool calendarRead = false;
/// What the dials of the lock show, for the box's pictures of it; the lock's close-up keeps it.
std::array<int, 5> key02Code{};

LockFace key02Face(const rt::Clip& lock) { return {lock, "BMP_KEY02STR_#", {0, 0, 0, 0, 0}}; }

class STAGE_KEY02 : public KeyStage {
 public:
  explicit STAGE_KEY02(const rt::Layout& layout) : KeyStage(layout) {
    calendarRead = false;
    key02Code = {};
  }

  /// The box on the bench follows the dials, also while their close-up is open over the roof, and opens
  /// with it.
  bool play_loop() override {
    farFace_.show(key02Code);
    const bool open = pro().openedHako[kBox];
    shutBox_.setVisible(!open);
    openedBox_.setVisible(open);
    return KeyStage::play_loop();
  }

  /// The calendar is read where it lies in its slot; held out to anyone or anything, it says so: how to open
  /// it until it has been opened, and then what of it goes to the lock.
  void missedDrop(int itemNo, const rt::DisplayObject& /*obj*/) override {
    if (itemNo == kCalendar && inPuzzle()) aside(calendarRead ? kReadTheDate : kForReading);
  }

 private:
  static constexpr int kForReading = 4, kReadTheDate = 5;

  rt::Clip& shutBox_ = clip("mc_hako").clip("mc_shut");
  rt::Clip& openedBox_ = clip("mc_hako").clip("mc_opened");
  LockFace farFace_ = key02Face(shutBox_);
};
RT_CLIP_CLASS(STAGE_KEY02);

/// A close-up of the box or its lock, which takes no item: the calendar let go on it is sent back to be read,
/// with host talk 1 until it has been opened and talk 2 from then on.
template <class View>
class ReadsCalendar : public View {
 public:
  using View::View;

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (View::isHitTestItem(itemNo, obj)) return true;
    if (itemNo == kCalendar && this->dropsAllowed() && droppedOn(this, obj))
      this->notifyParentTalkFlg = calendarRead ? 2 : 1;
    return false;
  }
};

/// The box. Its lock shows what the dials were left at; the roof's box opens with its lid.
class KAKUDAI_KEY02_1 : public ReadsCalendar<KAKUDAI_BASE> {
 public:
  explicit KAKUDAI_KEY02_1(const rt::Layout& layout) : ReadsCalendar<KAKUDAI_BASE>(layout) {
    roomBoxBit = kBox;
  }

  bool play_loop() override {
    face_.show(key02Code);
    return ReadsCalendar<KAKUDAI_BASE>::play_loop();
  }

 private:
  LockFace face_ = key02Face(closeMC->clip("mc_lockUnset"));
};
RT_CLIP_CLASS(KAKUDAI_KEY02_1);

TOVRA_DIAL(GIMMIC_KEY02, "KEY02", 0, 9);

class KAKUDAI_KEY02_2 : public ReadsCalendar<DialLock> {
 public:
  explicit KAKUDAI_KEY02_2(const rt::Layout& layout)
      : ReadsCalendar<DialLock>(layout, {.dials = "mc_number#",
                                         .answer = {9, 1, 1, 2, 7},
                                         .buttons = {"mc_button#", kButtonShrink, "SE_SWITCH_ON"},
                                         .shows = key02Code}) {}
};
RT_CLIP_CLASS(KAKUDAI_KEY02_2);

/// The calendar, which opens like a booklet.
class ITEM_KEY02_1 : public FlipItem {
 public:
  using FlipItem::FlipItem;

 protected:
  void flip(bool open) override {
    FlipItem::flip(open);
    if (open) calendarRead = true;
  }
};
RT_CLIP_CLASS(ITEM_KEY02_1);

}  // namespace
}  // namespace tovra
