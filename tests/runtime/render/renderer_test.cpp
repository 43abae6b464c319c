/*
 * Draws small scenes into a pixel buffer and checks single pixels, the rectangles reported as
 * repainted, and how many rasters the cache makes. show() starts the app with one scene and sizes
 * the buffer, draw() paints a frame, and settle() repeats that until the renderer has nothing
 * pending. Tests that read pixels after a single draw() require the first frame to be right
 * already. The shared cache's counter is compared with an earlier reading, not with zero.
 */
#include "runtime/render/Renderer.h"

#include <algorithm>
#include <random>
#include <thread>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/library/Library.h"
#include "runtime/render/Raster.h"
#include "runtime/render/RasterCache.h"
#include "runtime/text/TextField.h"
#include "support/AppTest.h"

namespace rt {
namespace {

constexpr std::uint32_t kNight = 0x20244D;

// Largest difference among red, green and blue; the alpha in the top byte is ignored.
int channelDistance(std::uint32_t one, std::uint32_t other) {
  int most = 0;
  for (const int shift : {0, 8, 16})
    most = std::max(most, std::abs(int(one >> shift & 0xFF) - int(other >> shift & 0xFF)));
  return most;
}

class RendererTest : public tovra::test::AppTest {
 protected:
  Clip& show(const std::string& markup, int screenWidth = 640, int screenHeight = 1120) {
    start("<g clip='Scene'>" + markup + "</g>");
    width = screenWidth;
    height = screenHeight;
    pixels.resize(width * height);
    stage().setScreenSize(width, height);
    return stage().addChild(make("Scene"));
  }
  std::vector<PixelRect> draw() { return renderer.draw(stage(), {pixels.data(), width, height, width * 4}); }
  void settle() {
    // The check follows a draw, so pixels ends up holding a settled frame. The pause leaves time
    // for rasters made in the background.
    for (draw(); !renderer.settled(); draw()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::uint32_t at(int x, int y) const { return pixels[y * width + x] & 0xFFFFFF; }

  Renderer renderer;
  std::vector<std::uint32_t> pixels;
  int width = 0, height = 0;
};

TEST_F(RendererTest, AMirroredChildKeepsWhatFollowsItsClippedParts) {
  show(R"svg(
    <clipPath id="cut"><rect x="20" y="-90" width="60" height="40"/></clipPath>
    <g name="mc_figure" at="300 300 -1">
      <rect x="-30" y="-200" width="130" height="200" fill="#00F"/>
      <g clip-path="url(#cut)"><rect y="-100" width="100" height="100" fill="#F00"/></g>
      <g opacity=".999"><rect x="20" y="-190" width="60" height="40" fill="#000"/><rect x="20" y="-190" width="60" height="40" fill="#0F0"/></g>
    </g>)svg");
  settle();
  // Mirrored about x=300, pixel 250 is x 50 in the figure, and y 230 is -70, inside the clipped
  // red part. The second point is at y -170, where green covers black in a group that comes after
  // the clipped one.
  EXPECT_EQ(at(250, 230), 0xFF0000u);
  EXPECT_LE(channelDistance(at(250, 130), 0x00FF00), 2);
}

TEST_F(RendererTest, HonoursWhatHidesFadesCutsAndTints) {
  Clip& scene = show(R"(
    <rect x="-99" y="-999" width="999" height="3000" fill="#000"/>
    <g fill="#FFF">
      <rect name="hidden" width="40" height="40" hidden="1"/><rect show="2" width="40" height="40"/>
      <rect area="area" width="40" height="40"/>
      <g name="fading" at="100 0" opacity=".5"><rect for="i=0..1" name="part$i" width="40" height="40"/></g>
      <rect name="round" at="200 0" width="80" height="80" crop="0 0 40 40 20"/>
      <rect name="masked" at="300 0" width="80" height="40"/><rect name="mask" at="340 0" width="80" height="40"/>
      <rect name="tinted" at="500 0" width="40" height="40"/>
    </g>)",
                     640, 1400);
  // The masked rect spans 300 to 380 and the mask 340 to 420, so 360 shows. The mask itself is not
  // painted, which leaves 400 black.
  scene.clip("masked").setMask(&scene.clip("mask"));
  // From white: red 0 + 16 = 0x10, green 0.2 * 255 = 0x33, blue 255 + 99 stops at 0xFF.
  scene.clip("tinted").setColorTransform(
      {.redMultiplier = 0, .greenMultiplier = 0.2, .redOffset = 16, .blueOffset = 99});
  draw();
  // The scene is 1120 high on a screen of 1400, so it starts at (1400 - 1120) / 2 = 140. Art shows
  // up to 75 beyond its top and bottom; past that comes the backdrop.
  constexpr int kTop = 140;
  // At 120 two white parts overlap in a group at half opacity. Fading the group gives 0x80; fading
  // each part would give 0xBF.
  const std::pair<int, std::uint32_t> across[] = {{20, 0},  {120, 0x808080}, {220, 0xFFFFFF},
                                                  {250, 0}, {320, 0},        {360, 0xFFFFFF},
                                                  {400, 0}, {520, 0x1033FF}};
  for (const auto& [x, color] : across) EXPECT_LE(channelDistance(at(x, kTop + 20), color), 1) << x;
  EXPECT_EQ(at(201, kTop + 1), 0u) << "the crop's corner";
  EXPECT_EQ(at(9, kTop - 75), 0u);
  EXPECT_EQ(at(9, kTop - 76), kNight);
  EXPECT_EQ(at(9, kTop + 1195), kNight);
}

TEST_F(RendererTest, RepaintsOnlyWhatChanged) {
  Clip& scene = show(
      "<rect width='640' height='1120'/><rect name='dot' at='100 100' width='10' height='10' fill='#FFF'/>");
  settle();
  EXPECT_TRUE(draw().empty());
  scene.clip("dot").setX(104.4);
  // 104.4 snaps to 104. The old place spans 100 to 110 and the new one 104 to 114, so one box 14
  // wide covers both.
  EXPECT_EQ(draw(), (std::vector<PixelRect>{{100, 100, 14, 10}}));
  EXPECT_EQ(at(104, 100), 0xFFFFFFu) << "snapped to whole pixels";
}

TEST_F(RendererTest, PartialRedrawsEqualAFullOne) {
  Clip& scene = show(R"(
    <rect width="640" height="900" fill="#468"/>
    <g for="i=0..7" name="p$i" at="${i*60} ${i*110}">
      <rect width="${80+i*50}" height="${400-i*40}" rx="20" fill="#${i}9${9-i}"/>
      <circle name="dot" r="30" fill="#FC0" opacity=".6"/>
      <text field="t" width="120" height="50" font-size="30">あ$i</text>
    </g>)",
                     533, 1000);
  // The last edit below stamps on this canvas directly, not through its Bitmap, so the renderer
  // has to notice the changed pixels.
  const auto canvas = std::make_shared<BitmapData>(60, 60, 0x80FF0000);
  scene.clip("p3").addChild(std::make_shared<Bitmap>(canvas));
  scene.clip("p4").addChild(std::make_shared<Shape>()).fillCircle({9, 9}, 50, {0x00FF00, 0.5});

  // A fixed seed repeats the same edits in each run.
  std::mt19937 random(7);
  const auto upTo = [&](int limit) { return static_cast<int>(random() % limit); };
  // Alpha runs from 0 to 2, beyond full, and scale can be 0. Child indices run from 1 to 8, which
  // keeps the background at 0.
  const std::function<void(Clip&)> edits[] = {
      [&](Clip& c) { c.setPosition(upTo(6000) / 10.0 - 50, upTo(1100) - 50); },
      [&](Clip& c) { c.setVisible(upTo(4) > 0); },
      [&](Clip& c) { c.setAlpha(upTo(5) / 2.0); },
      [&](Clip& c) { c.setScale(upTo(4) / 2.0); },
      [&](Clip& c) { c.setRotation(upTo(2) * 30); },
      [&](Clip& c) { scene.setChildIndex(c, 1 + upTo(8)); },
      [&](Clip& c) {
        c.setCrop(Crop{{0, 0, 50.0 + upTo(400), 300}, upTo(2) * 30.0});
      },
      [&](Clip& c) { c.setColorTransform({.redOffset = upTo(2) * 90.0}); },
      [&](Clip& c) { c.clip("dot").setVisible(upTo(2)); },
      [&](Clip& c) { c.field("t").setText(std::to_string(upTo(999))); },
      [&](Clip&) { canvas->stamp(BitmapData(9, 9, 0xFF000000), upTo(60), upTo(60), 0xFFFFFFFF); },
  };
  for (int round = 0; round < 20; ++round) {
    for (int step = 0; step < 12; ++step) {
      // Each edit is drawn without settling, so an area that a repaint misses can still be wrong
      // at the comparison.
      edits[upTo(std::size(edits))](scene.clip("p" + std::to_string(upTo(8))));
      draw();
    }
    settle();
    const std::vector<std::uint32_t> patched = pixels;
    // Magenta gives away any pixel that the full redraw fails to paint.
    std::ranges::fill(pixels, 0xFF00FF);
    renderer.invalidate();
    draw();
    // The rounding of smoothed edges depends a little on where the painted box begins.
    const auto alike = [](std::uint32_t one, std::uint32_t other) {
      return channelDistance(one, other) <= 12;
    };
    const auto differing = std::ranges::mismatch(patched, pixels, alike).in1;
    // Without a difference the distance equals the size; otherwise it is the index of the first
    // pixel that differs.
    ASSERT_EQ(differing - patched.begin(), std::ssize(patched)) << "round " << round;
  }
}

TEST_F(RendererTest, ScalingReusesRastersAndEndsSharp) {
  Clip& scene = show(
      "<rect width='640' height='1120' fill='#000'/><rect name='pop' width='100' height='101' fill='#FFF'/>");
  settle();
  const std::size_t before = RasterCache::shared().made();
  for (int step = 1; step <= 100; ++step) {
    scene.clip("pop").setScale(step * 0.03);
    draw();
  }
  settle();
  // 100 sizes up to a scale of 3 may cost at most 8 rasters. The last one must still be exact: 300
  // wide, so 299 is white and 300 black.
  EXPECT_LE(RasterCache::shared().made() - before, 8u);
  EXPECT_EQ(at(299, 50), 0xFFFFFFu);
  EXPECT_EQ(at(300, 50), 0u);
}

TEST_F(RendererTest, HiddenAndPrefetchedArtIsRasterisedAhead) {
  // The markup closes the scene and opens a second clip, Zoom, which show() closes. Zoom's equal
  // circles share one raster and the hidden circle needs another, hence before + 2.
  show(
      "<circle name='later' r='31' hidden='1'/></g><g clip='Zoom'><circle r='32'/><circle name='twin' "
      "r='32'/>");
  const RasterCache& cache = RasterCache::shared();
  const std::size_t before = cache.made();
  draw();
  app().library().prefetch("Zoom");
  // Waits without drawing, for at most 2000 * 5 ms = 10 s, so the rasters have to be made in the
  // background.
  for (int wait = 0; wait < 2000 && cache.made() < before + 2; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(cache.made(), before + 2);

  static_cast<Clip&>(*stage().children()[0]).clip("later").show();
  stage().addChild(make("Zoom"));
  settle();
  EXPECT_EQ(cache.made(), before + 2) << "equal art shares one raster";
}

TEST_F(RendererTest, CoveredArtIsThereOnceItIsUncovered) {
  Clip& scene = show(
      "<circle name='ball' cx='99' cy='99' r='50' fill='#F00'/><rect name='curtain' width='300' height='300' "
      "fill='#00F'/>");
  // Without settle(), the ball must be there in the first frame after an opaque curtain fades. Red
  // is 255 * (1 - alpha), so 0.5 leaves about 128.
  for (const double alpha : {1.0, 0.0, 1.0, 0.5}) {
    scene.clip("curtain").setAlpha(alpha);
    draw();
    EXPECT_NEAR(at(99, 99) >> 16, 255 * (1 - alpha), 1) << alpha;
  }
}

TEST_F(RendererTest, LargeArtHasNoSeams) {
  show(
      "<rect width='640' height='1120' fill='#000'/><g opacity='.5' fill='#FFF'><rect width='99' "
      "height='1120'/>"
      "<rect x='50' width='99' height='1120'/></g>",
      1280, 2240);
  // The scale is 2, so the rects cover 0 to 198 and 100 to 298: x 150 lies in their overlap and
  // 298 is the first pixel past them. Each row is read, since a seam may be a single row high.
  draw();
  for (int y = 0; y < height; ++y) {
    ASSERT_LE(channelDistance(at(150, y), 0x808080), 1) << y;
    ASSERT_EQ(at(298, y), 0u) << y;
  }
}

/// 100 x 100, in two colours.
RasterCache::Source flag(std::uint64_t hash) {
  // The drawing is the same for each hash, so the hash alone tells the cache entries apart.
  return std::make_shared<Artwork>(
      Artwork{"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 2 2'><rect width='2' height='2'/>"
              "<rect width='1' height='1' fill='red'/></svg>",
              {0, 0, 100, 100},
              hash});
}

TEST(RasterCacheTest, DropsTheLeastRecentlyUsedThatNobodyHolds) {
  // Unpacked, a flag takes 100 * 100 * 4 = 40000 bytes, so 170000 has room for four.
  constexpr RasterCache::Bytes kRoomForFour{3400, 170000};
  RasterCache cache(kRoomForFour);
  const auto held = cache.now(flag(1), {});
  const std::weak_ptr<const Raster> favourite = cache.now(flag(2), {}), neglected = cache.now(flag(3), {});
  for (std::uint64_t hash = 4; hash < 20; ++hash) {
    cache.now(flag(hash), {});
    // Asking again keeps flag 2 recently used, while flag 3 grows old and is dropped.
    cache.now(flag(2), {});
    EXPECT_LE(cache.bytes(), kRoomForFour.packed + kRoomForFour.unpacked);
  }
  EXPECT_EQ(cache.now(flag(1), {}), held);
  EXPECT_FALSE(favourite.expired());
  EXPECT_TRUE(neglected.expired());
}

TEST(RasterCacheTest, KeepsFarMoreThanItCanUnpack) {
  constexpr int kFlags = 50;
  RasterCache cache({.packed = 50000, .unpacked = 90000});
  // 90000 bytes hold two unpacked flags. The second round must unpack the rest from their packed
  // form, so made() stays at 50.
  for (int turn = 0; turn < 2 * kFlags; ++turn) EXPECT_TRUE(cache.now(flag(turn % kFlags), {})->unpacked());
  EXPECT_EQ(cache.made(), kFlags);
  EXPECT_LE(cache.bytes(), 140000u);
}

}  // namespace
}  // namespace rt
