#include "game/toolkit/Utility.h"
#include "game/toolkit/MyUtil.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "support/AppTest.h"

namespace tovra::test {
namespace {

using UtilityTest = AppTest;

TEST_F(UtilityTest, FormatsNumbersAndTexts) {
  using namespace MyUtil;
  const std::pair<std::string, const char*> cases[] = {
      {formatZero(7, 3), "007"},
      {formatZero(-5, 3), "-005"},
      {formatZero(3.25, 2), "03.25"},
      {formatZero(1234, 2), "34"},
      {numberFormat(999), "999"},
      {numberFormat(-1000), "-1,000"},
      {numberFormat(1000000), "1,000,000"},
      {numberFormatJP(100020034), "1億2万34"},
      {numberFormatJP(0), "0"},
      {Utility::numberFormat_precise(1234.5678), "1,234.5678"},
      {Han2Zen("a09"), "a０９"},
      {secToArray(3725)[1], "02"},
      {trim(" \r\n\ta b \n"), "\ta b"},
      {trim(" \n"), ""}};
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

TEST_F(UtilityTest, RandomNumbersReachBothBounds) {
  double draw = 0;
  config.random = [&] { return draw; };
  start("");
  EXPECT_EQ(MyUtil::xGetRandom(-25, 50), -25);
  draw = 0.999999;
  EXPECT_EQ(MyUtil::xGetRandom(-25, 50), 50);
}

TEST_F(UtilityTest, SlicesAClipWhereverItStands) {
  start(R"(<g clip="Corners"><rect x="-8" y="-8" width="8" height="8" fill="#FF0000"/>
                             <rect width="8" height="8" fill="#0000FF"/></g>)");
  const auto clip = rt::make("Corners");
  clip->setPosition(300, 40);
  const auto pieces = Utility::mcSlicer(*clip, 2, 2);
  EXPECT_EQ(pieces[0][0]->pixel(4, 4), 0xFFFF0000);
  EXPECT_EQ(pieces[0][1]->pixel(4, 4), 0u);
  EXPECT_EQ(pieces[1][1]->pixel(4, 4), 0xFF0000FF);
}

TEST_F(UtilityTest, TurnsAGrid) {
  const Utility::Grid<int> grid{{1, 2, 3}, {4, 5, 6}};
  EXPECT_EQ(Utility::around2dArray(grid), (Utility::Grid<int>{{4, 1}, {5, 2}, {6, 3}}));
  EXPECT_EQ(Utility::around2dArrayReverse(Utility::around2dArray(grid)), grid);
}

}  // namespace
}  // namespace tovra::test
