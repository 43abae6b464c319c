// The rooms' key, where a tap on it leads nowhere.
#include "support/GameTest.h"

namespace tovra::test {
namespace {

using NekoRoomsTest = GameTest;

TEST_F(NekoRoomsTest, AKeyThatCannotGoOnTremblesAndStays) {
  launch();
  play("puzzle 34\n tap mc_kakudai1HitArea\n tap mc_kakudai2HitArea");
  const drive::Target key("mc_board/mc_key");
  const rt::Point rest = key.position();
  // The first room's door faces down, away from the key.
  play("press mc_board/mc_key\n release\n wait 1");
  EXPECT_NE(key.position(), rest);
  play("wait 12\n expect mc_board/mc_key\n expect !mc_button1/mc_key");
  EXPECT_EQ(key.position(), rest);
}

}  // namespace
}  // namespace tovra::test
