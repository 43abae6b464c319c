/*
 * Stops the film's own playhead and steps it by timer instead, each frame shown setting up the
 * next; after the last, the remainder is 0 and frame 1 follows.
 */
#include "runtime/display/Projector.h"

#include "runtime/display/Clip.h"

namespace rt {
namespace {

constexpr int kFrameMs = 42;

}  // namespace

Projector::Projector(Clip& film) : film_(film) { film_.stop(); }

void Projector::start() { show(1); }

void Projector::show(int frame) {
  film_.gotoAndStop(frame);
  timer_.start(kFrameMs, [this, frame] { show(frame % film_.totalFrames() + 1); });
}

}  // namespace rt
