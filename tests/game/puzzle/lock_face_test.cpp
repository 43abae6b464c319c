/*
 * Turns the dials of locks in two puzzles, closes them, and compares the drums drawn on the box
 * close-up and on the stage with the expected bitmap. The drum helper resolves a display path to
 * the picture at its end, so the checks read what is on screen rather than the lock's own number.
 * The steps of a test share one running game, so a later line depends on the dials set by an
 * earlier one.
 */
#include "drive/Target.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "support/GameTest.h"

namespace tovra::test {
namespace {

using LockFaceTest = GameTest;

/// The picture that a lock's drum shows, as the box draws it.
Picture drum(std::string_view path) {
  const auto found = drive::Target(std::string(path)).find();
  if (found.empty()) return nullptr;
  // A null comes back when the path finds nothing, when the clip has other than one child, or when
  // that child is no bitmap, so no step dereferences a missing object.
  const auto* holder = dynamic_cast<const rt::Clip*>(found.front());
  const auto* face = holder && holder->numChildren() == 1
                         ? dynamic_cast<const rt::Bitmap*>(holder->children().front().get())
                         : nullptr;
  return face ? face->data() : nullptr;
}

TEST_F(LockFaceTest, TheWardsBoxesShowTheirDialsAsTheLocksLeftThem) {
  launch();
  play("puzzle 39\n tap mc_kakudai1HitArea\n tap mc_kakudai2HitArea");
  // Seven presses from picture 1, where the reset below returns the dial, end on 8.
  play("repeat 7 tap KAKUDAI_PEACE_2/mc_button3\n tap KakudaiPop/mc_backButton\n wait 2");
  EXPECT_EQ(drum("KAKUDAI_PEACE_1/mc_close/mc_lockUnset/mc_digit3"), gameBmp("BMP_PEACE_1_STR_8"));
  play("tap KakudaiPop/button_close\n wait 2");
  EXPECT_EQ(drum("STAGE_PEACE/mc_scissors/mc_shut/mc_digit3"), gameBmp("BMP_PEACE_1_STR_8"));
  // Set back, the dials are seen back at the start.
  play(
      "tap mc_kakudai1HitArea\n tap mc_kakudai2HitArea\n tap KakudaiPop/mc_resetButton\n tap "
      "KakudaiPop/mc_backButton");
  EXPECT_EQ(drum("KAKUDAI_PEACE_1/mc_close/mc_lockUnset/mc_digit3"), gameBmp("BMP_PEACE_1_STR_1"));
}

TEST_F(LockFaceTest, TheStationsBoxesShowTheirDialsAsTheLocksLeftThem) {
  launch();
  play("puzzle 40\n tap mc_kakudai3HitArea\n tap mc_kakudai4HitArea\n repeat 3 tap mc_button3");
  play("tap KakudaiPop/mc_backButton\n wait 2");
  EXPECT_EQ(drum("KAKUDAI_SKY_3/mc_close/mc_kagi/mc_digit3"), gameBmp("BMP_SKY_A_STR_3"));
  play("tap KakudaiPop/button_close\n tap mc_kakudai5HitArea\n tap mc_kakudai6HitArea\n tap mc_button4");
  play("tap KakudaiPop/mc_backButton\n wait 2");
  EXPECT_EQ(drum("KAKUDAI_SKY_5/mc_close/mc_lockUnset/mc_digit4"), gameBmp("BMP_SKY_B_STR_2"));
  play("tap KakudaiPop/button_close\n wait 2");
  EXPECT_EQ(drum("STAGE_SKY/mc_toolBox/mc_close/mc_kagi/mc_digit3"), gameBmp("BMP_SKY_A_STR_3"));
  EXPECT_EQ(drum("STAGE_SKY/mc_hako/mc_close/mc_digit4"), gameBmp("BMP_SKY_B_STR_2"));
}

}  // namespace
}  // namespace tovra::test
