// The parcel's board, where the three pieces walk together and a piece that is stopped shows it.
#include "support/GameTest.h"

namespace tovra::test {
namespace {

class NekoBoardTest : public GameTest {
 protected:
  void SetUp() override {
    launch();
    play("puzzle 25\n tap mc_kakudai1HitArea\n tap mc_kakudai2HitArea");
  }
};

TEST_F(NekoBoardTest, APieceStoppedByTheEdgeBumpsAndStaysWhileTheOthersWalk) {
  const drive::Target boy("mc_board/mc_peace1"), girl("mc_board/mc_peace2");
  const rt::Point boyAt = boy.position(), girlAt = girl.position();
  // The boy is on the top row already; up moves only the girl and the cat.
  play("press mc_button2\n release\n wait 1");
  // A cell is some 70 units across on the screen; the bump is a small part of one.
  EXPECT_LT(boy.position().y, boyAt.y);
  EXPECT_GT(boy.position().y, boyAt.y - 20);
  EXPECT_LT(girl.position().y, girlAt.y - 60);
  play("wait 8");
  EXPECT_EQ(boy.position(), boyAt);
  // The cat now stands on the girl's place, which lights for her alone.
  play("expect !mc_board/mc_home2");
}

TEST_F(NekoBoardTest, EachOfThePairLightsOnItsOwnPlace) {
  play("tap mc_button1\n tap mc_button3\n repeat 2 tap mc_button4\n tap mc_button1");
  play(R"(expect mc_board/mc_home1
          expect !mc_board/mc_home2
          tap mc_resetButton
          expect !mc_board/mc_home1)");
}

}  // namespace
}  // namespace tovra::test
