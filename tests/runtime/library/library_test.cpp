/*
 * Writes small SVG files into a temporary folder, lets a Library read them, and checks the clips,
 * pictures and error messages that come out. load() writes a.svg and b.svg and builds a new
 * Library, then clip() turns a named layout into a live Clip. Each load() destroys the Library of
 * the one before, so a reference it returned must not be used after the next call.
 */
#include "runtime/library/Library.h"

#include <gmock/gmock.h>

#include <fstream>

#include "runtime/core/AssetError.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Layout.h"
#include "runtime/storage/TempFolder.h"
#include "runtime/text/TextField.h"

namespace rt {
namespace {

using ::testing::HasSubstr;

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

class LibraryTest : public ::testing::Test {
 protected:
  /// Writes a.svg and b.svg, each starting on its line 1.
  Library& load(const std::string& a, const std::string& b = "") {
    // Each stream is a temporary, so it is flushed and closed at the end of its statement, before
    // the Library is built on the folder.
    std::ofstream(folder_.path() + "/a.svg") << "<svg>" << a << "</svg>";
    std::ofstream(folder_.path() + "/b.svg") << "<svg>" << b << "</svg>";
    library_ = std::make_unique<Library>(folder_.path());
    return *library_;
  }
  std::shared_ptr<Clip> clip(const char* name) { return createClip(*library_->layout(name)); }

 private:
  // Declared before library_, so the folder outlives the Library built on it.
  TempFolder folder_;
  std::unique_ptr<Library> library_;
};

void expectBox(const Rect& box, const Rect& expected, double tolerance = 1e-6) {
  EXPECT_NEAR(box.x, expected.x, tolerance);
  EXPECT_NEAR(box.y, expected.y, tolerance);
  EXPECT_NEAR(box.width, expected.width, tolerance);
  EXPECT_NEAR(box.height, expected.height, tolerance);
}

TEST_F(LibraryTest, VariablesLoopsAndConditions) {
  // With a=3, -3%2 is 1 because the remainder takes the sign of the divisor, 1/3 keeps four
  // decimals, and angles are in degrees. An inherited a=out wins over vars='a=in', which is a mere
  // default, so b becomes outer. In the last row 0 and an empty value count as false: the four
  // turns give ".", ".", "y!." and "y".
  const std::pair<std::string, std::string> cases[] = {
      {"<tspan with='a=3'>${a*2-1} ${-a%2} ${floor(7/a)} ${1/a} ${sin(30)+cos(90)}</tspan>",
       "5 1 2 0.3333 0.5"},
      {"<tspan>${rand(1)}</tspan>", "0.7401"},
      {"<tspan for='i=2..4'>$index:$i,</tspan>", "0:2,1:3,2:4,"},
      {"<tspan for='x,y=a b, c d'>$y$x</tspan>", "badc"},
      {"<tspan with='a=out'><tspan vars='a=in; b=${a}er'>$b</tspan></tspan>", "outer"},
      {"<tspan for='v=0,,cry,1'><tspan if='$v'>y</tspan><tspan if='$v=cry'>!</tspan><tspan "
       "if='$v!=1'>.</tspan></tspan>",
       "..y!.y"},
  };
  for (const auto& [markup, expected] : cases) {
    load("<g clip='C'><text field='t' width='9' height='9'>" + markup + "</text></g>");
    EXPECT_EQ(clip("C")->field("t").text(), expected) << markup;
  }
}

TEST_F(LibraryTest, SharedDrawingsBringTheirOwnDefinitions) {
  // Both files name a gradient paint, and the tile must find the one in b.svg, with its own tint.
  // P's box starts at x=10, so pixel 5 is drawing x 15: red from 10 to 20, green to 30, blue to
  // 40, nothing at 45. Without the clip path the second tile, 99 wide, would reach pixel 35.
  Library& library = load(R"svg(
    <linearGradient id="paint"><stop stop-color="#00F"/></linearGradient>
    <g picture="P" box="10 0 40 10">
      <use href="#b.tile" x="10"/><use href="#b.tile" at="20 0" with="tint=#0F0"/>
      <rect x="30" width="10" height="10" fill="url(#paint)"/>
    </g>
    <g picture="Q" box="0 0 50 10"><use href="#P"/></g>)svg",
                          R"svg(
    <linearGradient id="stops"><stop stop-color="$tint"/></linearGradient>
    <linearGradient id="paint" href="#stops"/>
    <clipPath id="cut"><rect width="10" height="10"/></clipPath>
    <rect id="b.tile" vars="tint=#F00" width="99" height="10" fill="url(#paint)" clip-path="url(#cut)"/>)svg");
  // Q draws P and gets the same pixels, so a used picture is placed by the corner of its box:
  // drawing x 10 lands on 0.
  for (const char* name : {"P", "Q"}) {
    const auto picture = library.picture(name);
    EXPECT_THAT((std::vector{picture->pixel(5, 5), picture->pixel(15, 5), picture->pixel(25, 5),
                             picture->pixel(35, 5)}),
                ::testing::ElementsAre(kRed, kGreen, kBlue, 0u))
        << name;
  }
  EXPECT_EQ(library.picture("b.tile"), nullptr);
  EXPECT_EQ(library.layout("P"), nullptr);
}

TEST_F(LibraryTest, OpacityLooksTheSameHoweverItIsWritten) {
  // All three come to 0.2, or 51 of 255. The first multiplies 0.5 * 0.5 * 0.8. In the others two
  // layers overlap, and opacity applies to the finished whole; applied to each layer it would give
  // 1 - 0.8 * 0.8 = 0.36.
  const auto picture = load(R"(<g picture="P" box="0 0 30 10">
    <g opacity=".5" fill-opacity=".5"><rect width="10" height="10" opacity=".8"/></g>
    <g opacity=".2"><rect x="10" width="10" height="10"/><rect x="10" width="10" height="10"/></g>
    <rect x="24" y="4" width="2" height="2" stroke="red" stroke-width="6" opacity=".2"/></g>)")
                           .picture("P");
  for (const int x : {5, 15, 25}) EXPECT_NEAR(picture->pixel(x, 5) >> 24, 51, 1) << x;
}

TEST_F(LibraryTest, GroupsFoldIntoTheirChildren) {
  load(R"(
    <g id="lamp"><circle r="5"/><rect name="bulb" at="10 0" width="4" height="4" keys="1: x=0; 3: x=10"/></g>
    <g clip="C" frames="3" fill="#123" font-size="30">
      <rect width="9" height="9"/>
      <g at="100 50 2" opacity=".5"><use href="#lamp"/><circle r="1"/></g>
      <circle r="2"/>
      <g name="box" at="0 0 1 90"><text field="t" x="3" y="4" width="50" height="40"/></g>
      <g at="0 0 1 90"><g name="slider" keys="1: x=0; 3: x=10"/></g>
      <rect area="hit" x="1" y="2" width="30" height="40" show="2-"/>
    </g>)");
  const auto made = clip("C");
  // Unnamed neighbours merge into one art child, even across plain groups: the rect with the
  // lamp's circle, then the circles of radius 1 and 2. A named part stays a child of its own and
  // splits the art around it, which keeps the painting order.
  ASSERT_EQ(made->numChildren(), 6) << "art, bulb, art, box, slider, hit";
  Clip& bulb = made->clip("bulb");
  EXPECT_EQ(made->childIndex(bulb), 1);
  // The folded group's place and scale pass to the child: 100 + 2 * 10 = 120, and 2 * 4 = 8 wide.
  expectBox(bulb.boundsIn(*made), {120, 50, 8, 8});
  EXPECT_EQ(bulb.alpha(), 0.5);
  EXPECT_FALSE(made->clip("hit").present());

  const TextField& field = made->clip("box").field("t");
  EXPECT_EQ(field.position(), (Point{3, 4}));
  EXPECT_EQ(field.format().color, 0x112233u);
  EXPECT_EQ(field.format().size, 30);

  made->gotoAndStop(3);
  // Keyed x adds to the place given by at: 100 + 2 * (10 + 10) = 140. The slider's 10 along x
  // turns with its folded group and ends up along y.
  EXPECT_EQ(bulb.x(), 140);
  EXPECT_EQ(made->clip("slider").position(), (Point{0, 10}));
  EXPECT_TRUE(made->clip("hit").present());
  expectBox(made->clip("hit").localBounds(), {1, 2, 30, 40});
}

TEST_F(LibraryTest, ClipsAreInstancedVariedAndStilled) {
  // vars gives w a default that with replaces: 7 in Room, 3 * 10 = 30 in Door_3. The loop includes
  // both ends, so it makes Door_2 and Door_3.
  Library& library = load(R"(
    <g clip="Door" vars="w=10" frames="5" labels="OPEN:5" actions="1:stop" crop="0 0 35 10">
      <rect name="leaf" width="$w" height="10" fill="#F00" keys="1: x=20; 5: x=0"/>
      <rect name="ghost" width="5" height="10" hidden="1"/>
      <rect x="5" width="5" height="10" show="2-"/>
      <rect area="hit" x="10" width="5" height="10"/>
    </g>
    <g for="n=2..3"><use clip="Door_$n" href="#Door" with="w=${n*10}"/></g>
    <g clip="Room"><use name="door" href="#Door" with="w=7" at="1 2"/></g>
    <use picture="Still" href="#Door_3" box="0 0 50 10"/>)");
  const auto room = clip("Room");
  EXPECT_EQ(room->clip("door").libraryName(), "Door");
  EXPECT_EQ(room->clip("door").clip("leaf").width(), 7);
  EXPECT_EQ(room->clip("door").position(), (Point{1, 2}));

  const auto variant = clip("Door_3");
  EXPECT_EQ(variant->clip("leaf").width(), 30);
  EXPECT_EQ(variant->frameOf("OPEN"), 5);
  EXPECT_EQ(variant->visibleArea(), (Crop{{0, 0, 35, 10}}));
  EXPECT_FALSE(library.hasClip("Door_4"));

  const auto still = library.picture("Still");
  // The still shows frame 1, where the leaf of width 30 starts at x=20. Pixel 2 would show the
  // hidden ghost, 7 the rect that appears from frame 2, 12 the hit area, and 40 the leaf beyond
  // the crop at 35.
  EXPECT_EQ(still->pixel(25, 5), kRed);
  for (const int x : {2, 7, 12, 40}) EXPECT_EQ(still->pixel(x, 5), 0u) << x;
}

TEST_F(LibraryTest, BoundsFollowTheGeometry) {
  // A negative scale mirrors x alone, before the turn: the rect becomes -200..0 by 0..120, and
  // turning it by 90 gives the box at -120, -200. The scaled stroke adds 4 * 2 / 2 = 4 to a radius
  // of 20. Curves count by their real extent, so control points at 40 peak at 30. In 1010 two arc
  // flags run into the number 10, and radii too short to span 20 grow to 10.
  const std::pair<std::string, Rect> cases[] = {
      {"<rect x='5' width='100' height='60' rx='9'/>", {5, 0, 100, 60}},
      {"<rect width='100' height='60' at='0 0 -2 90'/>", {-120, -200, 120, 200}},
      {"<g stroke='red' stroke-width='4'><circle r='10' at='0 0 2 30'/></g>", {-24, -24, 48, 48}},
      {"<path d='M0 0C0 40 40 40 40 0s40-40 40 0'/>", {0, -30, 80, 60}},
      {"<path d='m10 10 10 0q10 20 20 0t20 0z'/>", {10, 0, 50, 20}},
      {"<path d='M0 0A10 20 0 0 1 20 0'/>", {0, -20, 20, 20}},
      {"<path d='M0 0a10 10 0 1010 10'/>", {-10, 0, 20, 20}},
      {"<path d='M0 0A1 1 0 0 0 20 0'/>", {0, 0, 20, 10}},
      {"<polygon points='0,0 8,2 3,9'/><line x2='-4' y2='1'/>", {-4, 0, 12, 9}},
      {"<clipPath id='c'><circle r='5'/></clipPath><rect width='99' height='99' at='1 1' "
       "clip-path='url(#c)'/>",
       {1, 1, 5, 5}},
      {"<text font-size='50' text-anchor='middle'>あいう</text>", {-75, -44, 150, 50}},
  };
  for (const auto& [markup, expected] : cases) {
    SCOPED_TRACE(markup);
    load("<g clip='C'>" + markup + "</g>");
    expectBox(clip("C")->localBounds(), expected);
  }
}

TEST_F(LibraryTest, FaultsNameTheirFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"<rect width=3/>", "attribute"},
      {"<g clip='C'/>", "already given at"},
      {"<use href='#private'/>", "nothing is named #private"},
      {"<g id='loop'><use href='#loop'/></g>", "uses itself"},
      {"<rect width='$w'/>", "unknown variable $w"},
      {"<rect width='${1/0}'/>", "cannot work out"},
      {"<g for='i=0..99999999'/>", "too many"},
      {"<g at='1 x'/>", "not a list of numbers"},
      {"<g transform='turn(3)'/>", "not a transform"},
      {"<path d='M0 0L5'/>", "path data"},
      {"<image/>", "not supported"},
      {"<g frames='3' labels='END:4'/>", "frame 4"},
      {"<g frames='3' actions='3:goto=END'/>", "unknown label"},
      {"<g keys='2 fast: x=1'/>", "unknown ease"},
      {"<text field='t'/>", "width and a height"},
      {"<g crop='0 0 9 9'><g name='n'/></g>", "need a name"},
  };
  for (const auto& [markup, message] : cases) {
    EXPECT_THAT([&] { load("<g clip='C'>\n\n" + markup + "\n</g>", "<g id='private'/>").layout("C"); },
                ::testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("a.svg:3: "), HasSubstr(message))))
        << markup;
  }
}

TEST_F(LibraryTest, KeepsOnlySoManyUnusedLayouts) {
  Library& library = load("<g for='n=0..99' clip='C$n'><text>" + std::string(100000, 'x') + "</text></g>");
  const auto held = library.layout("C0");
  // The weak pointer owns nothing, so a live layout on the next line shows that the library keeps
  // it. 98 more layouts of 100000 characters push it out, while C0, held here, stays the same
  // object.
  const std::weak_ptr<const Layout> dropped = library.layout("C1");
  EXPECT_FALSE(dropped.expired());
  for (int n = 2; n < 100; ++n) library.layout("C" + std::to_string(n));
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(library.layout("C0"), held);
}

TEST_F(LibraryTest, PicturesAreScaledCopiedAndStamped) {
  const auto dot = load(R"(<g picture="P" box="-2 -1 4 2" fill="#F00">
    <rect x="-2" y="-1" width="2" height="2"/><rect y="-1" width="1" height="2" opacity=".3"/></g>)")
                       .picture("P");
  // 4 * 2.1 = 8.4 rounds up to 9 pixels. The red half reaches 4.2, so pixel 3 is fully covered.
  const auto large = dot->scaled(2.1, 1);
  EXPECT_EQ(large->bounds(), (Rect{0, 0, 9, 2}));
  EXPECT_EQ(large->pixel(3, 0), kRed);

  const auto copy = dot->toPixels();
  copy->setPixel(0, 0, kBlue);
  EXPECT_EQ(copy->pixel(1, 0), kRed);
  EXPECT_EQ(dot->pixel(0, 0), kRed);

  BitmapData sheet(4, 3, kGreen);
  const auto row = [&](int y) {
    return std::vector{sheet.pixel(0, y), sheet.pixel(1, y), sheet.pixel(2, y), sheet.pixel(3, y)};
  };
  // A row of dot is red, red, red at 30 percent, empty. The first stamp hangs over the corner, so
  // pixels 1 and 2 clear columns 0 and 1 of row 0, and the empty one changes nothing. The second
  // has a threshold of 128; 30 percent is about 77, so just the opaque pixels turn blue. The third
  // misses the sheet.
  sheet.stamp(*dot, -1, -1, 0);
  sheet.stamp(*dot, 1, 2, kBlue, 128);
  sheet.stamp(*dot, -99, 99, kRed);
  EXPECT_THAT(row(0), ::testing::ElementsAre(0u, 0u, kGreen, kGreen));
  EXPECT_THAT(row(1), ::testing::Each(kGreen));
  EXPECT_THAT(row(2), ::testing::ElementsAre(kGreen, kBlue, kBlue, kGreen));
}

}  // namespace
}  // namespace rt
