/*
 * Shows a stage's fragment and its picture, and crossfades between them in either direction.
 * `afterBackGroundFadeDisp` or `afterBackGroundFadeHide` sets up a fade, and the matching loop
 * must then run once a frame to advance it. `afterFlag_` holds the direction, so a second request
 * during a fade is ignored. Picture and title share one alpha, fragment and black background
 * another.
 */
#include "game/scene/play/AfterMC.h"

#include "game/data/Tables.h"
#include "game/puzzle/EffectShineMC.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/Tutility.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

constexpr int SHINE_MAX = 10;
constexpr int RAND_SCALE_MIN = 8, RAND_SCALE_MAX = 12;  // tenths
constexpr int TAP_END_DERAY = 36;
constexpr double kCrossfadeStep = 0.02;
constexpr double kPromptInStep = 0.03, kPromptOutStep = 0.05;

}  // namespace

RT_CLIP_CLASS(AfterMC);

void AfterMC::start(int stageNo) {
  hide();
  tapEnd_.hide();
  for (rt::Clip* part : {&waku_, &blackBG_, &title_, &kakera_}) Tutility::toEnabled(*part, false);
  kakera_.clip("mc_jewel").stop();

  Tables& tables = *game().dataTable;
  if (tables.isScenario3Check(stageNo)) {
    rt::Clip& holder = waku_.clip("mc_AfterDummy");
    // Whatever the holder already contains would otherwise show together with the stage's own
    // picture.
    emptyClip(holder);
    addCentredBmp(holder, "BMP_AFTER_" + tables.getStageTag(stageNo));
  }
  rt::TextField& name = title_.field("txt_title");
  Tutility::setFittedText(name, tables.getStageKakeraName(stageNo), name.format().size);
  EffectShineMC::scatterAll(kakera_, SHINE_MAX, RAND_SCALE_MIN, RAND_SCALE_MAX);
}

void AfterMC::afterBackGroundDisp() {
  show();
  setPictureAlpha(0);
  blackBG_.gotoAndPlay(1);
}

void AfterMC::afterBackGroundFadeDisp() {
  if (afterFlag_ != Fade::None) return;
  afterFlag_ = Fade::ToPicture;
  setPictureAlpha(0);
  blackBG_.setAlpha(1);
}

void AfterMC::afterBackGroundFadeHide() {
  if (afterFlag_ != Fade::None) return;
  afterFlag_ = Fade::ToFragment;
  setPictureAlpha(1);
  setFragmentAlpha(0);
}

bool AfterMC::afterAnimLoopDisp() {
  if (afterFlag_ != Fade::ToPicture) return false;
  // Read before this frame's step, so the picture starts a frame after the fragment reaches 0. At
  // 0.02 a frame, each half takes about 50 frames.
  const bool fragmentGone = kakera_.alpha() <= 0;
  setFragmentAlpha(rt::approach(kakera_.alpha(), 0, kCrossfadeStep));
  if (fragmentGone) setPictureAlpha(rt::approach(waku_.alpha(), 1, kCrossfadeStep));
  if (waku_.alpha() >= 1) afterFlag_ = Fade::None;
  // False on the frame that ends the fade, as well as when no fade in this direction runs.
  return afterFlag_ != Fade::None;
}

bool AfterMC::afterAnimLoopHide() {
  if (afterFlag_ != Fade::ToFragment) return false;
  if (waku_.alpha() > 0) {
    setPictureAlpha(rt::approach(waku_.alpha(), 0, kCrossfadeStep));
  } else {
    setFragmentAlpha(rt::approach(kakera_.alpha(), 1, kCrossfadeStep));
  }
  if (kakera_.alpha() >= 1) afterFlag_ = Fade::None;
  return afterFlag_ != Fade::None;
}

void AfterMC::startTapEnd() {
  tapEnd_.show();
  tapEnd_.setAlpha(0);
  tapEndCnt_ = 0;
}

void AfterMC::tapEndFadeIn() {
  // 36 calls pass with the prompt at alpha 0, and then 0.03 a call brings it in over about 34
  // more.
  if (tapEndCnt_ < TAP_END_DERAY) {
    ++tapEndCnt_;
  } else {
    Tutility::fadeTo(tapEnd_, 1, kPromptInStep);
  }
}

void AfterMC::tapEndFadeOut() { Tutility::fadeTo(tapEnd_, 0, kPromptOutStep); }

void AfterMC::setPictureAlpha(double alpha) {
  waku_.setAlpha(alpha);
  title_.setAlpha(alpha);
}

void AfterMC::setFragmentAlpha(double alpha) {
  kakera_.setAlpha(alpha);
  blackBG_.setAlpha(alpha);
}

}  // namespace tovra
