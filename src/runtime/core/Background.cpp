/*
 * Jobs pass from `waiting_` to the worker thread, then through `finished_` to `poll`, which runs
 * their sequels on its caller's thread. One mutex guards both queues but is released while a job
 * or sequel runs, so either may take its time, and a sequel may call `start`.
 */
#include "runtime/core/Background.h"

namespace rt {
namespace {

// The connection is the sole owner, so dropping it requests the stop; the job keeps only a token.
struct StopWhenDropped {
  std::stop_source source;
  ~StopWhenDropped() { source.request_stop(); }
};

}  // namespace

Connection Background::start(Work work) {
  auto handle = std::make_shared<StopWhenDropped>();
  const std::lock_guard lock(mutex_);
  waiting_.push_back({handle->source.get_token(), std::move(work)});
  if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& closing) { serve(closing); });
  changed_.notify_all();
  return Connection(std::move(handle));
}

void Background::serve(const std::stop_token& closing) {
  std::unique_lock lock(mutex_);
  // On closing, the wait still gives true if jobs are left, so the second test is what ends the
  // loop.
  while (changed_.wait(lock, closing, [this] { return !waiting_.empty(); }) && !closing.stop_requested()) {
    Job& job = waiting_.front();
    // The reference stays good without the lock: adding at the back of a deque moves no element,
    // and only this thread removes from the front. The job stays queued meanwhile, which keeps
    // `wait` blocked.
    lock.unlock();
    if (!job.stop.stop_requested()) job.sequel = job.work(job.stop);
    lock.lock();
    finished_.push_back(std::move(job));
    waiting_.pop_front();
    changed_.notify_all();
  }
}

bool Background::busy() const {
  const std::lock_guard lock(mutex_);
  return !waiting_.empty() || !finished_.empty();
}

void Background::wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty(); });
}

void Background::poll() {
  std::unique_lock lock(mutex_);
  // Only those that have finished by now: a sequel may start another job.
  for (std::size_t left = finished_.size(); left > 0; --left) {
    const Job job = std::move(finished_.front());
    finished_.pop_front();
    lock.unlock();
    // The stop may have been requested after the work was done, so it is tested again here.
    if (job.sequel && !job.stop.stop_requested()) job.sequel();
    lock.lock();
  }
}

}  // namespace rt
