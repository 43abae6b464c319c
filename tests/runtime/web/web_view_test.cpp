/*
 * Loads pages into a web view and checks them by the events it sends and the pixels it leaves on
 * the stage. WebViewTest answers requests in process from `files`, notes a page's title or "error"
 * in `events`, and draws the stage into memory to read colours. Its view has its top left corner
 * at stage point 100, 100, which the coordinates in the tests include. HostilePageTest goes
 * through real sockets instead, to measure the memory that downloads take.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "runtime/core/Background.h"
#include "runtime/display/BitmapData.h"
#include "runtime/net/Url.h"
#include "runtime/render/Renderer.h"
#include "runtime/storage/Files.h"
#include "runtime/web/Png.h"
#include "runtime/web/WebView.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

namespace tovra::test {
namespace {

using ::testing::ElementsAre;

std::string repeated(const std::string& text, int count) {
  std::string whole;
  while (count-- > 0) whole += text;
  return whole;
}

/// Pixels that no encoder can shrink.
std::string noisyPng(int side) {
  rt::BitmapData picture(side, side);
  // A fixed seed gives the same picture in every run. The shift by 8 puts the generator's upper 24
  // bits, which vary best, under an opaque alpha.
  std::uint32_t seed = 1;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x)
      picture.setPixel(x, y, 0xFF000000 | (seed = seed * 1664525 + 1013904223) >> 8);
  }
  return rt::encodePng(picture);
}

/// The most memory that this process has held so far.
std::size_t peakBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The line gives kilobytes after a name of six characters, hence the shift by 10. It is a
    // high-water mark, which does not fall when memory is freed.
    if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6)) << 10;
  }
  return 0;
}

// The page's query has a slash in it, so a folder cut at the last slash of the whole address would
// be wrong.
TEST(ResolveUrlTest, FollowsALinkFromItsPage) {
  const std::pair<const char*, const char*> cases[] = {
      {"x.png", "http://host/a/b/x.png"},   {"/x", "http://host/x"},
      {"../../../x", "http://host/x"},      {"./x?u=http://y", "http://host/a/b/x?u=http://y"},
      {"?r=2", "http://host/a/b/page?r=2"}, {"#top", "http://host/a/b/page?q=/1#top"},
      {"//other/x", "http://other/x"},      {"file:///etc/passwd", "file:///etc/passwd"}};
  for (const auto& [link, url] : cases) EXPECT_EQ(rt::resolveUrl("http://host/a/b/page?q=/1", link), url);
}

class WebViewTest : public AppTest {
 protected:
  WebViewTest() {
    server = [this](const rt::HttpRequest& request) {
      // Looked up at each request, so a test may add files after this. An unknown path gives an
      // empty page with status 200, not a failure.
      return rt::HttpResponse{200, files[rt::Url::parse(request.url)->path]};
    };
    start("");
    view.emplace(rt::Rect{100, 100, 200, 200});
    listeners.push_back(view->events.complete.connect([this] { events.push_back(view->title()); }));
    listeners.push_back(view->events.error.connect([this] { events.push_back("error"); }));
  }

  void open(const std::string& html) {
    files["/page"] = html;
    view->loadUrl("http://host/page");
    frames(2);
  }
  std::vector<std::uint32_t> screen() {
    std::vector<std::uint32_t> pixels(640 * 1120);
    rt::Renderer().draw(stage(), {pixels.data(), 640, 1120, 640 * 4});
    return pixels;
  }
  std::uint32_t colourAt(int x, int y) { return screen()[y * 640 + x] & 0xFFFFFF; }

  std::map<std::string, std::string> files;
  std::optional<rt::WebView> view;
  std::vector<rt::Connection> listeners;
  std::vector<std::string> events;
};

TEST_F(WebViewTest, DrawsWithItsStyleSheetAndPicturesAndScrollsToALink) {
  files["/look.css"] = "body { margin: 0 } div { height: 100px; background: #00f } a, img { display: block }";
  files["/red.png"] = rt::encodePng(rt::BitmapData(100, 50, 0xFFFF0000));
  files["/next"] = "<title>二</title>";
  open(R"(<title>一</title><meta name="viewport" content="width=200"><link rel="stylesheet" href="look.css">
          <div></div><div></div><a href="next"><img src="red.png"></a>)");
  // The two divs fill the page's first 200 pixels, stage 100 to 300. The picture begins just
  // below, where the view must cut it off.
  EXPECT_EQ(colourAt(150, 290), 0x0000FFu);
  EXPECT_NE(colourAt(150, 310), 0xFF0000u);

  stage().press({150, 290});
  // The finger ends 170 above where it began, but a page 250 high in a view of 200 scrolls by 50
  // at most. That puts the picture at 250 to 300 on the stage. Adding up clamped moves instead
  // would go to 50 and back to 0.
  stage().move({150, 20});
  stage().move({150, 120});
  stage().release();
  EXPECT_EQ(colourAt(150, 290), 0xFF0000u);
  EXPECT_EQ(colourAt(250, 290), 0xFFFFFFu);

  tap({150, 290});
  EXPECT_THAT(events, ElementsAre("一", "二"));
  EXPECT_EQ(view->location(), "http://host/next");
}

TEST_F(WebViewTest, KanaWraps) {
  open(R"(<div style="background:#00f">)" + repeated("あ", 60) + "</div>");
  // On one line the background would not reach 100 pixels down.
  EXPECT_EQ(colourAt(290, 200), 0x0000FFu);
}

TEST_F(WebViewTest, APageCannotReachLocalFiles) {
  const std::string path = savePath("red.png");
  // The picture does exist, so a white pixel shows that it was refused and not just missing.
  ASSERT_TRUE(rt::files::write(path, rt::encodePng(rt::BitmapData(200, 200, 0xFFFF0000))));
  files["/art.svg"] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><image href=")" +
                      path + R"("/></svg>)";
  open("<title>t</title><a style='display:block;height:200px' href='file://" + path + "'><img src='file://" +
       path + "'><img src='art.svg'></a>");
  tap({150, 150});
  EXPECT_EQ(colourAt(150, 150), 0xFFFFFFu);
  EXPECT_THAT(events, ElementsAre("t"));
  EXPECT_THROW(view->loadUrl("file://" + path), std::invalid_argument);
}

TEST_F(WebViewTest, APageThatWouldTakeMinutesOrGigabytesIsAnError) {
  const auto styled = [](const std::string& style) { return "<style>" + style + "</style>"; };
  // Some are small sources with large results: 5000 times "a " before 1000 breaks is 10 MB of
  // text, and 1400 paragraphs of 200 by 20000 paint 5.6 billion pixels.
  for (const std::string& html :
       {std::string(4 << 20, 'x'), repeated("あ", 30'000), repeated("<div>", 1000),
        repeated("<div style='float:left;max-width:90%'>a b", 40),
        styled("p " + repeated("div ", 20) + "{ color: red }") + repeated("<div>", 40),
        styled("br:before { content: \"" + repeated("a ", 5000) + "\" }") + repeated("<br>", 1000),
        styled("p { position: absolute; top: 0; width: 200px; height: 20000px; background: red }") +
            repeated("<p>", 1400),
        std::string("<table><td colspan=2000000000>")}) {
    events.clear();
    open(html);
    EXPECT_THAT(events, ElementsAre("error")) << html.substr(0, 30);
  }
}

TEST_F(WebViewTest, APagesPicturesShareABudgetOfBytesAndOneOfPixels) {
  // Each kind exceeds one budget alone. Three noisy ones have 1.7 M pixels but about 5 MB; three
  // plain ones compress to little but have 6.3 M pixels, where two have 4,193,408, just under 4 <<
  // 20.
  const std::string noisy = noisyPng(750), plain = rt::encodePng(rt::BitmapData(1448, 1448, 0xFF0000FF));
  ASSERT_GT(noisy.size() * 3, 4u << 20);  // 4 MB hold two of them, and 4 M pixels two of the others
  ASSERT_LT(noisy.size() * 2, 4u << 20);
  for (const std::string* picture : {&noisy, &plain}) {
    files["/a.png"] = files["/b.png"] = files["/c.png"] = *picture;
    open(
        "<title>t</title><body style='margin:0'><img src=a.png width=60 height=60>"
        "<img src=b.png width=60 height=60><img src=c.png width=60 height=60>");
    frames(4);
    // The pictures stand side by side, 60 wide from x = 100, so these are the middles of the
    // first, second and third.
    EXPECT_NE(colourAt(130, 130), 0xFFFFFFu);
    EXPECT_NE(colourAt(190, 130), 0xFFFFFFu);
    EXPECT_EQ(colourAt(250, 130), 0xFFFFFFu);
  }
}

/// Ad pages of sixty pictures: small ones, or on the hostile page ones of 30 MB, of which every other one
/// says so beforehand.
class HostilePageTest : public AppTest {
 protected:
  HostilePageTest() {
    config.http = rt::makeNetworkTransport();
    start("");
  }

  static rt::HttpResponse page(const rt::HttpRequest& request) {
    std::string html = "<title>t</title>";
    for (int i = 0; i < 60; ++i) html += "<img src=" + request.url + "/" + std::to_string(i) + ".png>";
    return {200, html};
  }
  static std::optional<LoopbackServer::Stream> picture(const std::string& path) {
    if (!path.ends_with(".png")) return std::nullopt;
    const bool huge = path.starts_with("/hostile/");
    return {
        {.bytes = huge ? 30u << 20 : 1000u, .start = "\x89PNG\r\n\x1A\n", .announced = path.back() % 2 == 0}};
  }

  /// How far it raises the most memory that the process has held.
  std::size_t show(const std::string& path) {
    rt::WebView view({100, 100, 200, 200});
    std::vector<std::string> titles;
    const auto listener = view.events.complete.connect([&] { titles.push_back(view.title()); });
    const std::size_t before = peakBytes();
    view.loadUrl(site.url() + path);
    // The page may be complete before its pictures are, so the wait also covers the requests still
    // running.
    EXPECT_TRUE(runUntil([&] { return !titles.empty() && !app().http().busy(); }));
    EXPECT_THAT(titles, ElementsAre("t"));
    return peakBytes() - before;
  }

  LoopbackServer site{page, LoopbackServer::Security::None, picture};
};

TEST_F(HostilePageTest, TakesLittleMoreMemoryThanAPlainOne) {
  show("/plain");  // first, so that what any page needs is held already
  // Sixty pictures of 30 MB would be 1.8 GB; even two held whole would break the limit.
  EXPECT_LT(show("/hostile"), 50u << 20);
}

TEST_F(WebViewTest, APageIsRenderedAfterTheFrameThatBringsItAndMayBeDroppedMeanwhile) {
  files["/page"] = "<title>t</title>";
  view->loadUrl("http://host/page");
  simulation().sleep(1);
  EXPECT_TRUE(app().background().busy());
  // The rendering is still under way here, and its result must not reach a view that is gone.
  view.reset();
  frames();
  EXPECT_FALSE(app().background().busy());
  EXPECT_TRUE(events.empty());
}

TEST_F(WebViewTest, OnlyTheWordsOfALinkInALineTakeATap) {
  files["/next"] = "<title>二</title>";
  open("<title>一</title><body style='margin:0;font-size:40px'>あい<a href='next'><b>う</b></a>え");
  // Characters of 40 from x = 100 put the link at 180 to 220, between these two taps.
  tap({150, 125});
  tap({240, 125});
  EXPECT_THAT(events, ElementsAre("一"));
  tap({200, 125});
  EXPECT_THAT(events, ElementsAre("一", "二"));
}

TEST_F(WebViewTest, RubbishIsDrawnAsBestItCanBe) {
  files["/loop.css"] =
      "@import url(loop.css); p { font-size: 99999px; border: 9999px solid; border-radius: 9px }";
  files["/broken.png"] = "\x89PNG\r\n\x1A\nrubbish";
  open(
      "<title>t</title><link rel=stylesheet href=loop.css><p>\xFF\xFE<img src=broken.png><img><td></table><a "
      "href>");
  screen();
  tap({150, 150});
  EXPECT_EQ(events.at(0), "t");
}

TEST_F(WebViewTest, AListenerMayDestroyTheView) {
  open("<a href='next' style='display:block;height:200px'></a>");
  // The view is destroyed in the middle of sending this very event, and must not go on to load the
  // link.
  const auto listener = view->events.locationChanging.connect([this](auto&) { view.reset(); });
  tap({150, 150});
  EXPECT_FALSE(view);
  EXPECT_EQ(requests.size(), 1u);
}

}  // namespace
}  // namespace tovra::test
