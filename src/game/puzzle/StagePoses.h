// The three characters of a stage scene: which pose of each is shown, the fades between poses, the clients'
// exit, and the pauses that hold the conversation until the picture has settled.
#pragma once

#include <array>
#include <vector>

#include "runtime/display/Clip.h"

namespace tovra {

/// The numbers are those of the scenario's tags. The host is the heroine.
enum class Character { Host = 0, Client1 = 1, Client2 = 2 };

class StagePoses {
 public:
  /// Binds "mc_host<n>", "mc_client1_<n>" and "mc_client2_<n>". A pose that the scene lacks is ignored.
  explicit StagePoses(const rt::Clip& scene);

  void hideAll();
  /// At once, leaving the character's other poses as they are.
  void show(Character who, int number);
  /// Cross-fades to a pose.
  void fadeTo(Character who, int number);
  /// Fades the other poses out first, and only then this one in.
  void fadeLaterTo(Character who, int number);
  void fadeOut(Character who, int number);
  /// The poses that `show` last gave the clients fade away.
  void startExit() { exiting_ = true; }

  /// Both are true while something moves. `stepWaits` runs only in frames in which no fade does.
  bool stepFades();
  bool stepWaits();
  bool exiting() const { return exiting_; }
  bool clientWaiting() const { return clientWait_; }

 private:
  enum class State {
    CLIENT_STAT_HIDE = 0,
    CLIENT_STAT_DISP = 1,
    CLIENT_STAT_FADE_IN = 2,
    CLIENT_STAT_FADE_OUT = 3,
    CLIENT_STAT_FADE_DELAY_IN = 4,
  };
  using enum State;
  struct Pose {
    Character who;
    int number;
    rt::Clip* clip;
    State state = CLIENT_STAT_HIDE;
  };

  void changePose(Character who, int number, State entering);
  static bool startFadeOut(Pose& pose);
  static void fadeInBy(Pose& pose, double step);
  void stepFadeOut(Pose& pose);
  void stepExit();
  void arm(bool& wait, double seconds);

  std::vector<Pose> poses_;
  std::array<rt::Clip*, 3> mainDispClients_{};  ///< by character; the host's is not recorded
  int clientAnimDelayCnt_ = 0;                  ///< the pause before a delayed fade-in
  int sceneDelayCnt_ = 0, sceneDelayCntMax_ = 0;
  bool clientWait_ = false, hostWait_ = false, exiting_ = false;
};

}  // namespace tovra
