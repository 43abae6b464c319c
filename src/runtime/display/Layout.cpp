/*
 * Evaluates a keyed property at a frame by finding the keys on either side and easing between
 * their values.
 */
#include "runtime/display/Layout.h"

#include <algorithm>

namespace rt {
namespace {

/// A fall and two rebounds, each a parabola that ends on the floor.
double bounce(double t) {
  const auto rebound = [t](double from, double to, double height) {
    const double along = (t - from) / (to - from);
    // Leaves 1 at `from`, dips by `height` halfway and is back at 1 at `to`; the first rebound
    // bottoms out at 0.83.
    return 1 - 4 * height * along * (1 - along);
  };
  if (t < 0.45) return t * t / (0.45 * 0.45);
  return t < 0.82 ? rebound(0.45, 0.82, 0.17) : rebound(0.82, 1, 0.04);
}

double eased(Ease ease, double t) {
  const double left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - left * left;
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::Back:
      // Passes 1 once `left` drops below 1.7 / 2.7, then settles back: t = 0.5 gives 1.0875.
      return 1 - left * left * (2.7 * left - 1.7);
    case Ease::Bounce:
      return bounce(t);
    case Ease::Step:
      // Holds the previous value until the frame of the next key, where valueAt returns that key's
      // own value.
      return 0;
  }
  return t;
}

}  // namespace

double Track::valueAt(int frame) const {
  // The first key after `frame`, so of several keys on one frame the last wins. There must be at
  // least one key, since frames before the first take its value.
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || last.frame == frame) return last.value;
  // Never divides by zero, as next lies beyond `frame` and last does not. Linear keys of 0 at
  // frame 10 and 100 at frame 20 give 50 at frame 15.
  const double t = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
  return last.value + (next->value - last.value) * eased(next->ease, t);
}

}  // namespace rt
