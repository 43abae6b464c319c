// Work that would hold up a frame, done on a thread of its own, one job after another.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "runtime/core/Signal.h"

namespace rt {

class Background {
 public:
  /// What is left to do on the app's thread.
  using Sequel = std::function<void()>;
  /// Touches nothing of the app's, throws nothing, and should give up soon once a stop is requested.
  using Work = std::function<Sequel(const std::stop_token&)>;

  /// Dropping the connection requests the stop, and the sequel then never runs.
  Connection start(Work work);

  /// True until every sequel has had its turn.
  bool busy() const;
  /// Blocks until there is no more work, so that a run on the virtual clock can be repeated.
  void wait();
  /// Runs the sequels of the finished jobs, in order.
  void poll();

 private:
  struct Job {
    std::stop_token stop;
    Work work;
    Sequel sequel;
  };
  void serve(const std::stop_token& closing);

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> waiting_, finished_;  ///< the job under way stays at the head of the waiting ones
  std::jthread thread_;                 ///< starts with the first job
};

}  // namespace rt
