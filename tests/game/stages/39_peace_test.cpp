/*
 * Turns one dial of a lock in its close-up, then checks that the box in the outer views shows the
 * same digits. drum() finds the picture on display, which is compared by identity with the shared
 * one from gameBmp().
 */
#include "drive/Target.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "support/GameTest.h"

namespace tovra::test {
namespace {

using PeaceTest = GameTest;

/// The picture that a lock's drum shows, as the box draws it.
Picture drum(std::string_view path) {
  const auto found = drive::Target(std::string(path)).find();
  if (found.empty()) return nullptr;
  const auto* holder = dynamic_cast<const rt::Clip*>(found.front());
  // Exactly one child is demanded: a drum that is empty or holds several pictures gives null,
  // which matches no loaded picture.
  const auto* face = holder && holder->numChildren() == 1
                         ? dynamic_cast<const rt::Bitmap*>(holder->children().front().get())
                         : nullptr;
  return face ? face->data() : nullptr;
}

TEST_F(PeaceTest, TheBoxesShowTheirDialsAsTheLocksLeftThem) {
  launch();
  play("puzzle 39\n tap mc_kakudai1HitArea\n tap mc_kakudai2HitArea");
  // Seven taps take the third dial from 1 to 8, while the first stays at 1.
  play("repeat 7 tap KAKUDAI_PEACE_2/mc_button3\n tap KakudaiPop/mc_backButton\n wait 2");
  EXPECT_EQ(drum("KAKUDAI_PEACE_1/mc_close/mc_lockUnset/mc_digit3"), gameBmp("BMP_PEACE_1_STR_8"));
  EXPECT_EQ(drum("KAKUDAI_PEACE_1/mc_close/mc_lockUnset/mc_digit1"), gameBmp("BMP_PEACE_1_STR_1"));
  play("tap KakudaiPop/button_close\n wait 2");
  EXPECT_EQ(drum("STAGE_PEACE/mc_scissors/mc_shut/mc_digit3"), gameBmp("BMP_PEACE_1_STR_8"));
}

}  // namespace
}  // namespace tovra::test
