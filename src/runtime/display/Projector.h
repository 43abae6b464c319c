// Plays a clip by the clock rather than by the tick, so that it also moves while the frame rate is 0.
#pragma once

#include "runtime/core/Scheduler.h"

namespace rt {

class Clip;

class Projector {
 public:
  /// Only the film's own timeline runs, not those of its children. The film must outlive the projector.
  explicit Projector(Clip& film);

  /// From the first frame, round and round.
  void start();
  void stop() { timer_.stop(); }

 private:
  void show(int frame);

  Clip& film_;
  Timer timer_;
};

}  // namespace rt
