// The word that plays the goldfish stall. The fish swim at random, so it aims at those on show, as a player
// would.
#include <algorithm>
#include <cmath>

#include "drive/Words.h"
#include "runtime/display/DisplayObject.h"

namespace tovra::drive {
namespace {

constexpr double kHandleLength = 100;
constexpr double kScoopRadius = 30;
/// Until a catch has been shown and the scoop is free again.
constexpr int kFramesPerScoop = 20;

std::vector<rt::Point> swimmingFish() {
  std::vector<rt::Point> places;
  for (const auto* fish : Target("GIMMIC_MATURI/mc_in").find()) places.push_back(fish->localToGlobal({}));
  return places;
}

rt::Point thickestShoal(const std::vector<rt::Point>& fish) {
  return std::ranges::max(fish, {}, [&](rt::Point one) {
    return std::ranges::count_if(
        fish, [&](rt::Point other) { return std::hypot(one.x - other.x, one.y - other.y) < kScoopRadius; });
  });
}

void scoop(Driver& driver, const Arguments& arguments) {
  for (int left = countFrom(arguments[0]); left > 0; --left) {
    const auto fish = swimmingFish();
    if (fish.empty()) return;
    const rt::Point aim = thickestShoal(fish);
    driver.press({aim.x, aim.y + kHandleLength});
    driver.release();
    driver.frames(kFramesPerScoop);
  }
}

const Word kScoop{"scoop", "N", scoop};

}  // namespace
}  // namespace tovra::drive
