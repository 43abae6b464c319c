// The word that runs the night corridor. The ghost appears at random, so it looks before each press, as a
// player would.
#include "drive/Words.h"

namespace tovra::drive {
namespace {

void dodge(Driver& driver, const Arguments& arguments) {
  const Target left("KAKUDAI_GHOST_1/mc_button1"), right("KAKUDAI_GHOST_1/mc_button2");
  for (int stretches = countFrom(arguments[0]); stretches > 0; --stretches) {
    driver.aimAt(left);
    driver.tap(Target("mc_ghost1").shown() ? right : left);
  }
}

const Word kDodge{"dodge", "N", dodge};

}  // namespace
}  // namespace tovra::drive
