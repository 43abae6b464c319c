/*
 * Keeps the scene's poses in one list and moves each by its state: a request sets states and arms
 * a pause, and the step methods then do the work frame by frame. `stepFades` runs the plain fades
 * first, then a counted pause, then the delayed entries. `stepWaits` counts the pause down and,
 * once no client pause is left, runs the exit, which fades the clients that `show` recorded.
 */
#include "game/puzzle/StagePoses.h"

#include <algorithm>

#include "game/puzzle/Content.h"
#include "game/toolkit/Tutility.h"

namespace tovra {
namespace {

// Opacity per frame.
constexpr double kCrossFadeStep = 0.03;
constexpr double kFadeStep = 0.05;
// The pauses after a change of pose and after an exit.
constexpr double kSettleSeconds = 1;
constexpr double kExitSettleSeconds = 1.5;

// Opacity goes back to 1 because `show` does not set it; a pose left at 0 by its fade would come
// back invisible.
void putAway(rt::Clip& clip) {
  clip.hide();
  clip.setAlpha(1);
}

}  // namespace

StagePoses::StagePoses(const rt::Clip& scene) {
  const auto bind = [&](Character who, std::string_view pattern) {
    OptionalClips(&scene, pattern).each([&](int number, rt::Clip& clip) {
      poses_.push_back({who, number, &clip});
    });
  };
  bind(Character::Client1, "mc_client1_#");
  bind(Character::Client2, "mc_client2_#");
  bind(Character::Host, "mc_host#");
}

void StagePoses::hideAll() {
  mainDispClients_ = {};
  for (Pose& pose : poses_) {
    putAway(*pose.clip);
    pose.state = CLIENT_STAT_HIDE;
  }
}

void StagePoses::show(Character who, int number) {
  for (Pose& pose : poses_) {
    if (pose.who != who || pose.number != number) continue;
    pose.clip->show();
    pose.state = CLIENT_STAT_DISP;
    if (who != Character::Host) mainDispClients_[static_cast<int>(who)] = pose.clip;
  }
}

void StagePoses::fadeTo(Character who, int number) { changePose(who, number, CLIENT_STAT_FADE_IN); }
void StagePoses::fadeLaterTo(Character who, int number) {
  changePose(who, number, CLIENT_STAT_FADE_DELAY_IN);
}

void StagePoses::changePose(Character who, int number, State entering) {
  clientAnimDelayCnt_ = 0;
  for (Pose& pose : poses_) {
    if (pose.who != who) continue;
    if (pose.number != number) {
      if (startFadeOut(pose)) arm(clientWait_, kSettleSeconds);
    } else if (pose.state != CLIENT_STAT_DISP && pose.state != CLIENT_STAT_FADE_IN &&
               pose.state != entering) {
      // A pose that was on its way out starts again from transparent, not from the opacity it had
      // reached.
      pose.state = entering;
      pose.clip->show();
      pose.clip->setAlpha(0);
      arm(clientWait_, kSettleSeconds);
    }
  }
}

void StagePoses::fadeOut(Character who, int number) {
  clientAnimDelayCnt_ = 0;
  for (Pose& pose : poses_) {
    if (pose.who == who && pose.number == number && startFadeOut(pose)) {
      arm(who == Character::Host ? hostWait_ : clientWait_, kSettleSeconds);
    }
  }
}

// False for a pose that is hidden or already leaving, so that asking twice does not restart the
// pause. A pose still waiting to enter does change, which calls off its entry.
bool StagePoses::startFadeOut(Pose& pose) {
  if (pose.state == CLIENT_STAT_HIDE || pose.state == CLIENT_STAT_FADE_OUT) return false;
  pose.state = CLIENT_STAT_FADE_OUT;
  return true;
}

// Both waits share one counter, so arming either starts the count afresh, with the new length.
void StagePoses::arm(bool& wait, double seconds) {
  wait = true;
  sceneDelayCnt_ = 0;
  sceneDelayCntMax_ = framesIn(seconds);
}

bool StagePoses::stepFades() {
  bool moving = false;
  for (Pose& pose : poses_) {
    if (pose.state != CLIENT_STAT_FADE_IN && pose.state != CLIENT_STAT_FADE_OUT) continue;
    pose.state == CLIENT_STAT_FADE_IN ? fadeInBy(pose, kCrossFadeStep) : stepFadeOut(pose);
    moving = true;
  }
  if (moving) return true;
  // Reached only in a step in which no plain fade moved, so the pause runs after the last of them.
  if (clientAnimDelayCnt_ > 0) {
    --clientAnimDelayCnt_;
    return true;
  }
  for (Pose& pose : poses_) {
    if (pose.state != CLIENT_STAT_FADE_DELAY_IN) continue;
    fadeInBy(pose, kFadeStep);
    moving = true;
  }
  return moving;
}

void StagePoses::fadeInBy(Pose& pose, double step) {
  if (Tutility::fadeTo(*pose.clip, 1, step)) pose.state = CLIENT_STAT_DISP;
}

void StagePoses::stepFadeOut(Pose& pose) {
  if (!Tutility::fadeTo(*pose.clip, 0, kFadeStep)) return;
  putAway(*pose.clip);
  pose.state = CLIENT_STAT_HIDE;
  const auto waitingClient = [](const Pose& other) {
    return other.who != Character::Host && other.state == CLIENT_STAT_FADE_DELAY_IN;
  };
  // Only a waiting client gets this pause; a host pose enters as soon as no plain fade is left.
  if (std::ranges::any_of(poses_, waitingClient)) clientAnimDelayCnt_ = framesIn(kSettleSeconds);
}

bool StagePoses::stepWaits() {
  const bool leaving = exiting_ && !clientWait_;
  if (leaving) {
    stepExit();
  } else if (clientWait_) {
    // With a limit of 3, the wait stands at counts 1 and 2 and ends at 3.
    clientWait_ = ++sceneDelayCnt_ < sceneDelayCntMax_;
  }
  if (hostWait_) hostWait_ = ++sceneDelayCnt_ < sceneDelayCntMax_;
  return leaving;
}

void StagePoses::stepExit() {
  // With no client recorded this stays true, and the exit goes straight to its closing pause.
  bool gone = true;
  for (rt::Clip* clip : mainDispClients_) {
    if (clip && !Tutility::fadeTo(*clip, 0, kFadeStep)) gone = false;
  }
  if (!gone) return;
  for (rt::Clip* clip : mainDispClients_) {
    if (clip) putAway(*clip);
  }
  mainDispClients_ = {};
  exiting_ = false;
  arm(clientWait_, kExitSettleSeconds);
}

}  // namespace tovra
