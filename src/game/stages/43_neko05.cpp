// Stage 43, the roof under a breaking sky. Eight heartbeats fall down a monitor, and each must be caught as
// it crosses the band.
#include "game/puzzle/BoxStages.h"
#include "game/puzzle/Stage.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"

namespace tovra {
namespace {

/// The heroine, on her knees, has a word of her own.
class STAGE_NEKO05 : public CatStage {
 public:
  using CatStage::CatStage;

  std::string_view boxName() const override { return "mc_hako1"; }

 protected:
  Phases phases() const override {
    Phases all = CatStage::phases();
    all.puzzle.asides = {1};
    return all;
  }
};
RT_CLIP_CLASS(STAGE_NEKO05);

/// A beat. Its timeline lets it fall, and rests on "ANIM_END" for a view that was closed meanwhile.
class GIMMIC_NEKO05_1 : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;

  void onTap(int /*key*/) override { cover_.hide(); }
  bool tapped() const { return !cover_.visible(); }
  void startReset() {
    cover_.show();
    gotoAndStop("ANIM_START");
  }
  double getPosY() const { return falling_.y(); }

 private:
  rt::Clip& falling_ = clip("mc_nortsIN");
  rt::Clip& cover_ = falling_.clip("mc_shiro");
};
RT_CLIP_CLASS(GIMMIC_NEKO05_1);

/// The monitor on the box.
class KAKUDAI_NEKO05_2 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    reference_.hide();
    game().myClickManager->addEventListenerDown(startButton_, [this] { pressed_ = TAP_START; });
    game().myClickManager->addEventListenerDown(tapButton_, [this] { pressed_ = TAP_BUTTON; });
    getReady();
  }

  bool play_loop() override {
    const Tap tap = std::exchange(pressed_, TAP_NONE);
    switch (state_) {
      case STATE_START:
        if (!std::exchange(explained_, true)) notifyParentTalkFlg = 1;
        if (tap == TAP_START) startRun();
        break;
      case STATE_GAME:
        beat_ < NORTS_NUM ? stepBeat(tap == TAP_BUTTON) : judge();
        break;
      case STATE_MISS:
        stepMiss();
        break;
    }
    return KAKUDAI_BASE::play_loop();
  }

 private:
  enum class Tap { TAP_NONE = 0, TAP_BUTTON = 1, TAP_START = 2 };
  enum class State { STATE_START = 1, STATE_GAME = 2, STATE_MISS = 3 };
  using enum Tap;
  using enum State;
  static constexpr int NORTS_NUM = 8, MISS_DERAY_MAX = 44;
  static constexpr double kMarkFadeStep = 0.2;
  static constexpr double kNotesAbove = 180;  ///< how far above the view the notes have their origin

  void getReady() {
    for (GIMMIC_NEKO05_1* note : notes_) note->startReset();
    eachMark([](rt::Clip& mark) {
      mark.hide();
      mark.setAlpha(1);
    });
    beat_ = hits_ = 0;
    tapButton_.hide();
    startButton_.show();
    state_ = STATE_START;
  }

  void startRun() {
    startButton_.hide();
    tapButton_.show();
    startBeat();
    state_ = STATE_GAME;
  }

  void startBeat() {
    notes_[beat_]->gotoAndPlay("ANIM_START");
    heart_.gotoAndPlay(1);
  }

  void stepBeat(bool pressed) {
    GIMMIC_NEKO05_1& note = *notes_[beat_];
    if (pressed && !note.tapped()) strike(note);
    if (note.currentLabel() == "ANIM_END" && ++beat_ < NORTS_NUM) startBeat();
  }

  void strike(GIMMIC_NEKO05_1& note) {
    playSE("SE_BUTTON_HEART");
    note.onTap(0);
    const int frame = note.currentFrame();
    const bool hit =
        frame >= reference_.frameOf("HIT_AREA_START") && frame <= reference_.frameOf("HIT_AREA_END");
    rt::Clip& mark = *(hit ? hitMarks_ : missMarks_)[beat_];
    mark.setY(note.getPosY() - kNotesAbove);
    mark.show();
    hits_ += hit;
  }

  void judge() {
    if (hits_ == NORTS_NUM) {
      notifyParentClearFlg = 1;
      return;
    }
    notifyParentFalseAnim = 1;
    missCount_ = 0;
    state_ = STATE_MISS;
  }

  void stepMiss() {
    if (++missCount_ >= MISS_DERAY_MAX / 2)
      eachMark([](rt::Clip& mark) { mark.setAlpha(mark.alpha() - kMarkFadeStep); });
    if (missCount_ > MISS_DERAY_MAX) getReady();
  }

  void eachMark(void (*change)(rt::Clip&)) {
    for (rt::Clip* mark : hitMarks_) change(*mark);
    for (rt::Clip* mark : missMarks_) change(*mark);
  }

  const std::vector<GIMMIC_NEKO05_1*> notes_ =
      numberedChildren<GIMMIC_NEKO05_1>(*this, "mc_nort#", NORTS_NUM);
  const std::vector<rt::Clip*> hitMarks_ = numberedChildren(*this, "mc_aka#", NORTS_NUM);
  const std::vector<rt::Clip*> missMarks_ = numberedChildren(*this, "mc_miss#", NORTS_NUM);
  rt::Clip& reference_ = clip("mc_dummyNorts");  ///< its labels mark the frames that count as a hit
  rt::Clip& heart_ = clip("mc_heart");
  rt::Clip& startButton_ = clip("mc_startButton");
  rt::Clip& tapButton_ = clip("mc_tapButton");

  State state_ = STATE_START;
  Tap pressed_ = TAP_NONE;
  int beat_ = 0;  ///< the index of the note that is falling
  int hits_ = 0, missCount_ = 0;
  bool explained_ = false;
};
RT_CLIP_CLASS(KAKUDAI_NEKO05_2);

}  // namespace
}  // namespace tovra
