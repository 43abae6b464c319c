// Stage 20, the garden in snow. The forecasts on a sticky note, traced over the notebook's six kinds of
// weather, draw the digits of the lock.
#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

/// What the dials of the lock show, for the box's pictures of it; the lock's close-up keeps it.
std::array<int, 4> wordCode{};

LockFace wordFace(const rt::Clip& lock) { return {lock, "BMP_WORDSTR_#", {0, 0, 0, 0}}; }

constexpr int kStickyNote = 1;
constexpr int kBox = 1;  ///< its bit in `openedHako`
constexpr int kLockView = 1;
/// The scene's note for the sticky note let go anywhere but on the lock: it is read beside the notebook.
constexpr int kReadItBeside = 5;
/// The notebook has been opened, and the sticky note read where it lies in it or taken.
bool notebookOpened = false;

/// The note is read against the notebook, not put on the lock: let go on the lock or its box, it is
/// turned away with her word.
void noteOnTheLock(int itemNo, int& talk) {
  constexpr int kNotForTheLock = 1;
  if (itemNo == kStickyNote) talk = kNotForTheLock;
}

class STAGE_WORD : public STAGE_BASE {
 public:
  explicit STAGE_WORD(const rt::Layout& layout) : STAGE_BASE(layout) {
    wordCode = {};
    notebookOpened = false;
  }

  Phases phases() const override {
    constexpr std::string_view kWater = "SE_FOUNTAIN";
    const std::vector<std::string_view> props{"mc_note", "mc_hako"};
    return {
        .story = {.host = 1, .client1 = 1, .client2 = 1, .props = props, .ambience = kWater},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = props,
                   .ambience = kWater,
                   .talks = {Client2},
                   .zooms = {1, 3},
                   .asides = {kLookingBack, kNoteRead, kSnowRabbit, kFountain, kHospital, kTree}},
        .epilogue = {.host = 1,
                     .client1 = 1,
                     .client2 = 3,
                     .props = {"mc_hako"},  // it stays on the path, open
                     .kakera = true,
                     .ambience = kWater},
    };
  }

  /// The sticky note is only read. Let go on the box, she says it is not for the lock; anywhere else, the
  /// note says where it is read.
  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo != kStickyNote || !inPuzzle()) return;
    if (zoomAreaUnder(obj) == kLockView) return noteOnTheLock(itemNo, notifyParentTalkFlg);
    aside(kReadItBeside);
  }

  /// The box seen from afar follows the dials, also while their close-up is open over the garden, and
  /// opens with it.
  bool play_loop() override {
    farFace_.show(wordCode);
    const bool open = pro().openedHako[kBox];
    shutBox_.setVisible(!open);
    openedBox_.setVisible(open);
    // The pair's note points to the notebook until it has been opened, and then to reading the note.
    tovra::setVisible(asideHitAreas[kLookingBack], inPuzzle() && !notebookOpened);
    tovra::setVisible(asideHitAreas[kNoteRead], inPuzzle() && notebookOpened);
    return STAGE_BASE::play_loop();
  }

 private:
  enum Aside { kLookingBack = 1, kNoteRead = 2, kSnowRabbit = 3, kFountain = 4, kHospital = 6, kTree = 7 };

  rt::Clip& shutBox_ = clip("mc_hako").clip("mc_shut");
  rt::Clip& openedBox_ = clip("mc_hako").clip("mc_opened");
  LockFace farFace_ = wordFace(shutBox_);
};
RT_CLIP_CLASS(STAGE_WORD);

/// The box. Its lock shows what the dials were left at; the garden's box opens with its lid.
class KAKUDAI_WORD_1 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_WORD_1(const rt::Layout& layout) : KAKUDAI_BASE(layout) { roomBoxBit = kBox; }

  bool play_loop() override {
    face_.show(wordCode);
    return KAKUDAI_BASE::play_loop();
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return true;
    if (dropsAllowed()) noteOnTheLock(itemNo, notifyParentTalkFlg);
    return false;
  }

 private:
  LockFace face_ = wordFace(closeMC->clip("mc_lockUnset"));
};
RT_CLIP_CLASS(KAKUDAI_WORD_1);

TOVRA_DIAL(GIMMIC_WORD, "WORD", 0, 9);

class KAKUDAI_WORD_2 : public DialLock {
 public:
  explicit KAKUDAI_WORD_2(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_number#",
                          .answer = {5, 1, 0, 8},
                          .buttons = {"mc_button#", kButtonShrink, "SE_SWITCH_ON"},
                          .shows = wordCode}) {}

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (DialLock::isHitTestItem(itemNo, obj)) return true;
    if (dropsAllowed()) noteOnTheLock(itemNo, notifyParentTalkFlg);
    return false;
  }
};
RT_CLIP_CLASS(KAKUDAI_WORD_2);

/// The notebook, which opens and shuts. The sticky note is inside.
class KAKUDAI_WORD_3 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(*closeMC, [this] { buttonFlg = TAP_CLOSE; });
    onTap(*openMC, [this] { buttonFlg = TAP_OPEN; });
    showNotebook();
  }

  bool play_loop() override {
    if (const int tapped = std::exchange(buttonFlg, 0)) {
      closeFlg = tapped == TAP_OPEN;
      if (!closeFlg) notebookOpened = true;
      showNotebook();
      playSE(closeFlg ? "SE_PAGE_CLOSE" : "SE_PAGE_OPEN");
    }
    return KAKUDAI_BASE::play_loop();
  }

  void dispReset() override {
    KAKUDAI_BASE::dispReset();
    showNotebook();
  }

  /// The sticky note put back to the notebook is not taken: it is read beside it.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return true;
    if (itemNo == kStickyNote && dropsAllowed() && droppedOnOrUnder(this, obj))
      notifyParentAsideFlg = kReadItBeside;
    return false;
  }

 protected:
  void onItemGet(int itemNo) override {
    KAKUDAI_BASE::onItemGet(itemNo);
    itemFlg = false;
    itemMC.hide();
  }

 private:
  enum { TAP_CLOSE = 1, TAP_OPEN = 2 };  ///< which look was tapped

  void showNotebook() {
    const bool noteShows = !closeFlg && itemFlg;
    showBox(!closeFlg);
    itemMC.setVisible(noteShows);
    itemGetAreas.setActive(kStickyNote, noteShows);
  }

  rt::Clip& itemMC = clip("mc_husen");
  bool closeFlg = true;
  bool itemFlg = true;  ///< the note has not been taken
};
RT_CLIP_CLASS(KAKUDAI_WORD_3);

}  // namespace
}  // namespace tovra
