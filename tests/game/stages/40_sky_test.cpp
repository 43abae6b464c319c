// The punched ticket on the workbook's star chart: the finger slides it from where it took hold, and let go,
// it settles with its star hole on the nearest square.
#include "support/GameTest.h"

namespace tovra::test {
namespace {

using StarChartTest = GameTest;

TEST_F(StarChartTest, TheTicketKeepsItsHoldAndSettlesOnASquare) {
  launch();
  play(std::string("include ") + TOVRA_WALKTHROUGHS + "/parts/40_sky_to_the_chart.txt");
  const drive::Target ticket("KAKUDAI_SKY_7/mc_ANAopen");
  const rt::Point laid = ticket.position();
  // Taken by its right end and slid up by a little less than two squares.
  play("press KAKUDAI_SKY_7@330,300\n move KAKUDAI_SKY_7@330,250\n move KAKUDAI_SKY_7@330,190\n wait 1");
  EXPECT_DOUBLE_EQ(ticket.position().x, laid.x);
  EXPECT_DOUBLE_EQ(ticket.position().y, laid.y - 110);
  play("release\n wait 1");
  EXPECT_DOUBLE_EQ(ticket.position().x, laid.x);
  EXPECT_DOUBLE_EQ(ticket.position().y, laid.y - 120);
  // Pushed past the chart's edge, it stays on the last square.
  play("press KAKUDAI_SKY_7@280,300\n move KAKUDAI_SKY_7@280,20\n release\n wait 1");
  EXPECT_DOUBLE_EQ(ticket.position().y, laid.y - 120);
}

}  // namespace
}  // namespace tovra::test
