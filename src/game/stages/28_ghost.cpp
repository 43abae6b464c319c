// Stage 28, the hospital at night. The player runs down the corridor, past the ghost on whichever side it is
// not. At the far end a face on a box weeps from one eye or the other.
#include <algorithm>

#include "game/puzzle/Stage.h"
#include "runtime/App.h"

namespace tovra {
namespace {

/// Also the numbers of the buttons and of the ghosts.
enum Side { kNeither = 0, LEFT_NUM = 1, RIGHT_NUM = 2 };

/// The scene's notes: on the white shape at the far end and on the heroine, then, once the far end is
/// reached, on the box there, on her again and on the window; the vending machine, the board, the clock, the
/// wheelchair, the ward's sign and the paper decorations while the corridor is seen from its start.
enum Aside {
  kFarEnd = 1,
  kHer = 2,
  kBox = 3,
  kHerArrived = 4,
  kVending = 5,
  kBoard = 6,
  kClock = 7,
  kWheelchair = 8,
  kDesk = 9,
  kRedLamp = 10,
  kWindow = 11,
  kWardSign = 12,
  kOrigami = 13,
  kExitSign = 14,
  kFloorLines = 16
};

/// The corridor has been run to its end; the scene shows the far end from then on.
bool corridorWon = false;
/// The talk of either client once the far end is reached.
constexpr int kAtTheFarEnd = 3;

class STAGE_GHOST : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1},
        .puzzle = {.client1 = 2,
                   .client2 = 1,
                   .talks = {Client1, Client2},
                   .asides = {kFarEnd, kHer, kBox, kHerArrived, kVending, kBoard, kClock, kWheelchair, kDesk,
                              kRedLamp, kWindow, kWardSign, kOrigami, kExitSign, kFloorLines}},
        .epilogue = {.host = 1, .client1 = 1, .client2 = 2, .props = {"mc_farEnd"}, .kakera = true},
    };
  }

  bool play_loop() override {
    farBox.setVisible(inPuzzle() && corridorWon);
    if (inPuzzle()) {
      farEnd.setVisible(corridorWon);
      farGhost.setVisible(!corridorWon);
      for (const int no : {kFarEnd, kHer, kVending, kBoard, kClock, kWheelchair, kDesk, kRedLamp, kWardSign,
                           kOrigami, kExitSign, kFloorLines})
        asideHitAreas.setVisible(no, !corridorWon);
      for (const int no : {kBox, kHerArrived, kWindow}) asideHitAreas.setVisible(no, corridorWon);
      // At the far end, the box on the bench opens the corridor's close-up, where it stands.
      farBoxArea.setVisible(corridorWon);
    }
    return STAGE_BASE::play_loop();
  }

  /// Once the far end is reached, the two speak of the box there, not of the run.
  int gateTalk(Character /*client*/, int talk) override {
    return corridorWon ? kAtTheFarEnd : std::min(talk, kAtTheFarEnd - 1);
  }

 protected:
  void remove() override {
    corridorWon = false;
    STAGE_BASE::remove();
  }

 private:
  rt::Clip& farEnd = clip("mc_farEnd");
  rt::Clip& farBox = clip("mc_farBox");
  rt::Clip& farBoxArea = clip("mc_kakudai1HitArea");
  rt::Clip& farGhost = clip("mc_client2_1").clip("mc_farGhost");
};
RT_CLIP_CLASS(STAGE_GHOST);

/// The ghost: it looms on one side, and its eyes tell whether the player got past.
class GIMMIC_GHOST : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;

  void startInit() override {
    gotoAndStop(1);
    ghostMC.setAllVisible(false);
    trueEye.hide();
    falseEye.hide();
  }

  void play_DispAnim(int side) {
    startInit();
    ghostMC.setVisible(side, true);
    gotoAndPlay("DISP_START");
  }
  bool isAnim() const { return !reached("DISP_END"); }
  void play_HideAnim() { gotoAndPlay("EYE_START"); }

  /// Whether a player who takes that side runs into the ghost.
  bool gimmicCheck(int side) {
    const bool met = ghostMC[side]->visible();
    falseEye.setVisible(met);
    trueEye.setVisible(!met);
    return met;
  }

 private:
  const OptionalClips ghostMC{this, "mc_ghost#"};
  rt::Clip& trueEye = clip("mc_trueEye");
  rt::Clip& falseEye = clip("mc_falseEye");
};
RT_CLIP_CLASS(GIMMIC_GHOST);

/// The corridor: five safe stretches within seven reach its end.
class KAKUDAI_GHOST_1 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_GHOST_1(const rt::Layout& layout) : KAKUDAI_BASE(layout) { notifyParentNonClose = true; }

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    Tutility::toEnabled(ghostMC, false);
    buttons.each(
        [this](int side, rt::Clip& button) { makeButton(button, [this, side] { buttonFlg = side; }); });
    kakudaiHitAreaHide(kBoxView);
    restart();
  }

  void dispReset() override {
    if (!hakoClearedFlag) restart();
  }

  bool play_loop() override {
    step(std::exchange(buttonFlg, 0));
    return KAKUDAI_BASE::play_loop();
  }

 private:
  enum class Run {
    STAT_END = 6,
    STAT_START = 100,
    STAT_BUTTON_STAY = 101,  ///< the player chooses a side
    STAT_STAGE_ANIM = 102,   ///< and runs
    STAT_GHOST_ANIM = 103,   ///< the ghost is appearing
    STAT_TALK = 104,
    STAT_GALL = 105,       ///< the goal is reached
    STAT_STOP = 106,       ///< the way is barred
    STAT_GHOST_EYE = 107,  ///< the ghost looks, or does not
  };
  enum Talk { kFirstTry = 1, kArrived = 2, kStopped = 3, kNextTry = 4 };
  static constexpr int CLEAR_MAX = 4, FALSE_NUM = 6;
  static constexpr int kBoxView = 2;

  bool won() const { return clearNum > CLEAR_MAX; }
  bool lost() const { return !won() && tapNum > FALSE_NUM; }
  /// The corridor swings away from the side that was pressed.
  std::string runLabel(const char* point) const {
    return (lrFlg == LEFT_NUM ? "RIGHT_" : "LEFT_") + std::string(point);
  }

  void restart() {
    state = Run::STAT_START;
    tapNum = clearNum = 0;
    buttons.setAllVisible(true);
    stretches.setAllVisible(true);
    stretches.each([](int, rt::Clip& lamp) {
      lamp.clip("mc_safe").hide();
      lamp.clip("mc_found").hide();
    });
    setButtonsEnabled(false);
    gallMC.hide();
    noteAreas.setAllVisible(false);
    stopMC.hide();
    noGhost.hide();
    roukaMC.gotoAndStop(1);
    hall.setScale(1);
    ghostMC.startInit();
  }

  void step(int pressed) {
    switch (state) {
      case Run::STAT_START:
        notifyParentTalkFlg = isRestart ? kNextTry : kFirstTry;
        state = Run::STAT_TALK;
        break;
      case Run::STAT_TALK:
        if (!std::exchange(pro().notifyGimmicStart, 0)) break;
        state = Run::STAT_GHOST_ANIM;
        ghostDisp();
        break;
      case Run::STAT_GHOST_ANIM:
        if (!ghostMC.isAnim()) state = Run::STAT_BUTTON_STAY;
        break;
      case Run::STAT_BUTTON_STAY:
        setButtonsEnabled(pressed == kNeither);
        if (pressed != kNeither) choose(pressed);
        break;
      case Run::STAT_GHOST_EYE:
        if (ghostMC.reached("EYE_END")) startRunning();
        break;
      case Run::STAT_STAGE_ANIM:
        keepRunning();
        break;
      case Run::STAT_GALL:
      case Run::STAT_STOP:
        endRun();
        break;
      case Run::STAT_END:
        break;
    }
  }

  /// Left, right or no ghost, equally often. With none there is nothing to wait for.
  void ghostDisp() {
    const int side = static_cast<int>(rt::app().random() * (RIGHT_NUM + 1));
    ghostMC.setVisible(side != kNeither);
    noGhost.setVisible(side == kNeither);
    if (side == kNeither) {
      state = Run::STAT_BUTTON_STAY;
    } else {
      ghostMC.play_DispAnim(side);
    }
  }

  void choose(int side) {
    lrFlg = side;
    ++tapNum;
    noGhost.hide();
    const bool seen = ghostMC.visible() && ghostMC.gimmicCheck(side);
    if (seen) playSE("SE_GIMMIC_FAIL");
    if (!seen) ++clearNum;
    if (rt::Clip* lamp = stretches[tapNum]) lamp->clip(seen ? "mc_found" : "mc_safe").show();
    if (!ghostMC.visible()) return startRunning();
    ghostMC.play_HideAnim();
    state = Run::STAT_GHOST_EYE;
  }

  void startRunning() {
    roukaMC.gotoAndPlay(runLabel("START"));
    playSE("SE_RUN");
    pastMidpoint = false;
    state = Run::STAT_STAGE_ANIM;
  }

  void keepRunning() {
    if (!pastMidpoint && roukaMC.reached(runLabel("MID"))) {
      pastMidpoint = true;
      showNextStretch();
    } else if (roukaMC.reached(runLabel("END"))) {
      state = won() ? Run::STAT_GALL : lost() ? Run::STAT_STOP : Run::STAT_GHOST_ANIM;
    }
  }

  /// In the dark of the run's midpoint: the corridor comes out one stretch nearer its end for each stretch
  /// got past.
  void showNextStretch() {
    constexpr double kNearer = 0.2;
    hall.setScale(1 + kNearer * clearNum);
    ghostMC.hide();
    hakoClearedFlag = won();
    gallMC.setVisible(won());
    stopMC.setVisible(lost());
    if (!won() && !lost()) ghostDisp();
  }

  void endRun() {
    buttons.setAllVisible(false);
    state = Run::STAT_END;
    notifyParentTalkFlg = won() ? kArrived : kStopped;
    if (won()) {
      corridorWon = true;
      // The room at the corridor's end is a place, no longer the run: its lamps go with the arrows.
      stretches.setAllVisible(false);
      // The run is over: the way back is open again.
      notifyParentNonClose = false;
      notifyParentCloseShow = 1;
      noteAreas.setAllVisible(true);
      return kakudaiHitAreaView(kBoxView);
    }
    notifyParentStopObj = 1;
    isRestart = true;
  }

  /// The arrows are dim while a press would be lost.
  void setButtonsEnabled(bool enabled) {
    constexpr double kDim = 0.35;
    buttons.each([enabled](int, rt::Clip& button) {
      Tutility::toEnabled(button, enabled);
      button.setAlpha(enabled ? 1 : kDim);
    });
  }

  rt::Clip& roukaMC = clip("mc_rouka");
  rt::Clip& hall = roukaMC.clip("mc_run").clip("mc_hall");
  rt::Clip& gallMC = roukaMC.clip("mc_goal");
  rt::Clip& stopMC = roukaMC.clip("mc_stop");
  GIMMIC_GHOST& ghostMC = roukaMC.child<GIMMIC_GHOST>("mc_ghost");
  const OptionalClips buttons{this, "mc_button#"};
  const OptionalClips stretches{this, "mc_stretch#"};  ///< one lamp for each press of a run
  rt::Clip& noGhost = clip("mc_noGhost");              ///< says that either side is safe
  Run state = Run::STAT_START;
  int clearNum = 0, tapNum = 0;  ///< safe stretches, and all stretches, of this run
  int lrFlg = kNeither;          ///< the side last taken
  bool pastMidpoint = false;
  bool isRestart = false;
};
RT_CLIP_CLASS(KAKUDAI_GHOST_1);

/// The box with the weeping face, and a button under each eye. Between two fits of weeping it sniffs.
class KAKUDAI_GHOST_2 : public PressSequence {
 public:
  explicit KAKUDAI_GHOST_2(const rt::Layout& layout)
      : PressSequence(layout, {.answer = {RIGHT_NUM, LEFT_NUM, LEFT_NUM, RIGHT_NUM, LEFT_NUM, RIGHT_NUM},
                               .buttons = {"mc_button#"}}) {
    notifyParentNoBackFlg = true;
    eyeMCs.gotoAndStop(1);
  }

  bool play_loop() override {
    if (eyeMCs.currentLabel() == "ANIM_END") {
      eyeMCs.gotoAndStop(1);
      eyeDerayCnt = 0;
    }
    if (eyeDerayCnt && ++*eyeDerayCnt > EYE_ANIM_DERAY) {
      eyeMCs.gotoAndPlay(1);
      eyeDerayCnt.reset();
    }
    sniff.setVisible(eyeDerayCnt.has_value() && !wrongSign.visible());
    return PressSequence::play_loop();
  }

 private:
  static constexpr int EYE_ANIM_DERAY = 72;

  void onSolved() override {
    PressSequence::onSolved();
    eyeMCs.gotoAndStop(1);
    eyeDerayCnt.reset();
  }

  rt::Clip& eyeMCs = clip("mc_eye");
  rt::Clip& sniff = clip("mc_sniff");
  rt::Clip& wrongSign = clip("mc_wrongSign");
  static constexpr int kFirstLook = 24;  ///< the face is seen for a moment before it first weeps
  /// Counts while the face rests between two fits of weeping.
  std::optional<int> eyeDerayCnt = EYE_ANIM_DERAY - kFirstLook;
};
RT_CLIP_CLASS(KAKUDAI_GHOST_2);

}  // namespace
}  // namespace tovra
