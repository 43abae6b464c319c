/*
 * Checks helpers for numbers, texts, pictures and grids, mostly by comparing a result with a
 * literal. Tests that need the app call start() first, and the drawing tests then read single
 * pixels back. The test of kept pictures starts the app twice over one save folder, so that the
 * list and the files must survive a new run.
 */
#include "game/toolkit/Utility.h"
#include "game/save/MySqlLite.h"
#include "game/toolkit/MyUtil.h"
#include "game/toolkit/Tutility.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/storage/Files.h"
#include "runtime/text/TextField.h"
#include "support/ShellTest.h"

namespace tovra::test {
namespace {

using UtilityTest = AppTest;

TEST_F(UtilityTest, FormatsNumbersAndTexts) {
  using namespace MyUtil;
  // Padding leaves the sign and the fraction out of the width, and a longer number keeps only its
  // last digits. The Japanese format groups by four digits: 1|0002|0034 gives 1億2万34. Replaced
  // text is not searched again, although &amp; itself holds an ampersand. Trimming takes spaces
  // and line breaks but stops at a tab.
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
      {xReplace("a&&b", "&", "&amp;"), "a&amp;&amp;b"},
      {Han2Zen("a09"), "a０９"},
      {secToArray(3725)[1], "02"},
      {trim(" \r\n\ta b \n"), "\ta b"},
      {trim(" \n"), ""}};
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

TEST_F(UtilityTest, RandomNumbersReachBothBounds) {
  double draw = 0;
  // Captures draw by reference, so a later assignment changes what the running app draws. The
  // range -25 to 50 has 76 values, and 0.999999 × 76 is 75.99, which must give the last one.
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
  // The drawing spans -8 to 8 on both axes, so each piece is 8 by 8 and (4, 4) is near its middle.
  // The clip's place on the stage must not shift the cuts.
  const auto pieces = Utility::mcSlicer(*clip, 2, 2);
  EXPECT_EQ(pieces[0][0]->pixel(4, 4), 0xFFFF0000);
  EXPECT_EQ(pieces[0][1]->pixel(4, 4), 0u);
  EXPECT_EQ(pieces[1][1]->pixel(4, 4), 0xFF0000FF);
}

TEST_F(UtilityTest, ReadsATableOutOfAField) {
  start("");
  const auto field = std::make_shared<rt::TextField>();
  field->setText(" a,b\nc\n");
  // The last argument of 1 makes rows and cells count from one, with an empty row and empty cells
  // in front. The final break adds no row.
  EXPECT_EQ(MyUtil::textFieldToArrayArray(*field, ',', 1),
            (Utility::Grid<std::string>{{}, {"", "a", "b"}, {"", "c"}}));
}

TEST_F(UtilityTest, DrawsASectorOnWhite) {
  start("");
  const auto shape = std::make_shared<rt::Shape>();
  Tutility::ougiCircle(*shape, {0, 0}, 20, 0, 90, 0xFF0000);
  // The picture begins at (-20, -20), so pixel (32, 32) is the point (12, 12), about 17 from the
  // centre and inside the radius of 20. Pixel (37, 37) is (17, 17), about 24 away.
  const Picture picture = MyUtil::movieClipToBitmapData(*shape, {-20, -20, 40, 40});
  EXPECT_EQ(picture->pixel(32, 32), 0xFFFF0000);
  EXPECT_EQ(picture->pixel(37, 37), 0xFFFFFFFF) << "beyond the arc";
  EXPECT_EQ(picture->pixel(32, 8), 0xFFFFFFFF) << "another quarter";
}

TEST_F(ShellTest, KeptPicturesAreListedOnceAcrossRuns) {
  const rt::BitmapData picture(4, 4);
  start();
  ASSERT_TRUE(Tutility::bitmapDataSave(picture, 3) && Tutility::bitmapDataSave(picture, 5));
  start();
  // Saving number 3 again must not list it twice, and deleting 5 removes both its entry and its
  // file.
  ASSERT_TRUE(Tutility::bitmapDataSave(picture, 3) && Tutility::bitmapDataDelete(5));
  EXPECT_EQ(game().so->data.get("bitmapNos"), SaveValue::array({3}));
  // A PNG begins with one byte before the letters. A missing file reads as "none", so the
  // comparison fails without an exception.
  EXPECT_EQ(rt::files::read(savePath("tovra3.png")).value_or("none").substr(1, 3), "PNG");
  EXPECT_FALSE(rt::files::exists(savePath("tovra5.png")));
}

TEST_F(UtilityTest, TurnsAGrid) {
  const Utility::Grid<int> grid{{1, 2, 3}, {4, 5, 6}};
  // A clockwise quarter turn: the left column, read upwards, becomes the first row.
  EXPECT_EQ(Utility::around2dArray(grid), (Utility::Grid<int>{{4, 1}, {5, 2}, {6, 3}}));
  EXPECT_EQ(Utility::around2dArrayReverse(Utility::around2dArray(grid)), grid);
}

}  // namespace
}  // namespace tovra::test
