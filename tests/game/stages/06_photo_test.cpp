#include "drive/Target.h"
#include "game/puzzle/GIMMIC_BASE_NUMBER.h"
#include "support/GameTest.h"

namespace tovra {
namespace {

class PhotoTest : public test::GameTest {};

TEST_F(PhotoTest, TheBoxOpensOnTheLettersThatSolvedIt) {
  launch();
  play(
      "puzzle 6\n tap mc_kakudai2HitArea\n tap mc_kakudai3HitArea\n"
      " repeat 3 tap mc_gimmicButton_1\n repeat 4 tap mc_gimmicButton_2\n"
      " repeat 6 tap mc_gimmicButton_3\n repeat 4 tap mc_gimmicButton_4\n"
      " until !KAKUDAI_PHOTO_3");
  // H, O, T, O, from the first moment the box is seen again and while its lid waits to lift.
  const std::array<int, 4> solved{4, 5, 7, 5};
  for (int wheel = 1; wheel <= 4; ++wheel) {
    const auto& shown = dynamic_cast<const GIMMIC_BASE_NUMBER&>(
        *drive::Target("KAKUDAI_PHOTO_2/mc_gimmicStr_" + std::to_string(wheel)).find().front());
    EXPECT_EQ(shown.getViewStr(), solved.at(wheel - 1)) << "wheel " << wheel;
  }
  play("finish");
}

}  // namespace
}  // namespace tovra
