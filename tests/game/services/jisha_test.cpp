/*
 * Opens the two in-house ad pages, a full-screen ad and a wall, in web views and checks their
 * position, requests, failures and links. Both pages are served the same two links, and a page
 * removed from the map gets no answer, which is how the time-out is reached. Opening takes effect
 * over the following frames, so the tests advance time or frames before they look at the view. The
 * two differ on failure: the full-screen ad removes itself, while the wall stays until the player
 * closes it.
 */
#include "ServicesTest.h"
#include "game/services/jisha/JishaPage.h"

namespace tovra::test {
namespace {

constexpr char kAdPage[] = "/app_cm/300x250_disp_ver2.php";
constexpr char kWallPage[] = "/prof/index_ver3.php";
/// The upper link leads to a shop, the lower one to the ad network.
constexpr char kLinks[] = R"(<title>ad</title><body style="margin:0">
  <a href="https://shop.example/item" style="display:block;height:200px">a</a>
  <a href="http://click.example/go" style="display:block;height:200px">b</a>)";

// A word found at index 0 is ignored: a bare 404 passes as a good title, while Error 404 has the
// number at index 6 and fails. An empty title is an error too.
TEST(JishaPageTest, ATellingWordCountsOnlyAfterTheStartOfTheTitle) {
  for (const char* title : {"", "404 Not Found", "Error 404", "このページがありません"}) {
    EXPECT_TRUE(JishaPage::isErrorTitle(title)) << title;
  }
  for (const char* title : {"ad", "404", "Notice", "ページがありません"}) {
    EXPECT_FALSE(JishaPage::isErrorTitle(title)) << title;
  }
}

class JishaTest : public ServicesTest {
 protected:
  JishaTest() { pages[kAdPage] = pages[kWallPage] = kLinks; }

  void startOn(rt::Profile profile, int width, int height) {
    runAs(profile);
    config.device.screenWidth = width;
    config.device.screenHeight = height;
    requests.clear();
    startAtTitle();
  }
  // Compares all four edges rather than origin and size, each within one unit, so that rounding to
  // whole device pixels does not fail the test.
  static void expectViewAt(const rt::Rect& area) {
    const rt::Rect view = drive::Target("WebView").find().at(0)->globalBounds();
    EXPECT_NEAR(view.x, area.x, 1);
    EXPECT_NEAR(view.y, area.y, 1);
    EXPECT_NEAR(view.right(), area.right(), 1);
    EXPECT_NEAR(view.bottom(), area.bottom(), 1);
  }
};

TEST_F(JishaTest, BothPagesSitInTheirFramesOnEveryScreen) {
  using enum rt::Profile;
  // On phones the height follows the width of 640: 1080 pixels give a scale of 1.6875, and 1920 /
  // 1.6875 is 1137 after truncation. The wall gets 120 less, 1017, but no more than 1160, which is
  // why a display height of 1385 still gives 1160. The desktop reports 640 by 1120 whatever its
  // screen.
  const std::tuple<rt::Profile, int, int, const char*, const char*> cases[] = {
      {Desktop, 640, 1120, "d_h=1120&d_w=640", "1000"},  {Desktop, 1920, 1080, "d_h=1120&d_w=640", "1000"},
      {Android, 1080, 1920, "d_h=1137&d_w=640", "1017"}, {Android, 1536, 2048, "d_h=1120&d_w=840", "1000"},
      {Ios, 1000, 2000, "d_h=1280&d_w=640", "1160"},     {Ios, 1170, 2532, "d_h=1385&d_w=640", "1160"},
      {Ipad, 1536, 2048, "d_h=1120&d_w=840", "1000"}};
  for (const auto& [profile, width, height, display, wallHeight] : cases) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    startOn(profile, width, height);
    stage().setScreenSize(333, 777);  // the host's window has a size of its own
    const std::string version = "&v_no=" + game().mainShori->vNo, tail = "&airVer=1&platform=native&xram=N";

    ads()._start_jishaZengamen();
    frames();
    expectViewAt({80, 431, 480, 400});
    // The parentheses make a std::string first; adding two character arrays directly would not
    // compile.
    EXPECT_THAT(asked(kAdPage), ElementsAre(kAdPage + ("?app_id=206&" + (display + version)) + tail));

    ads()._start_jishaWall();
    frames();
    // Opening the wall must close the full-screen ad, so that one web view at most is on the stage
    // and the lookup of the first one finds the wall's.
    EXPECT_FALSE(ads()._is_disp_jishaZengamen());
    expectViewAt(drive::Target("_in").find().at(0)->globalBounds());
    EXPECT_THAT(asked(kWallPage), ElementsAre(kWallPage + ("?app_id=206" + version) +
                                              "&width=620&height=" + wallHeight + tail));
    stage().setScreenSize(width, height);
    play("watch-ad\n expect !WebView");
    EXPECT_EQ(stage().sideMargin(), 0);
  }
}

TEST_F(JishaTest, AFullScreenAdThatFailsOrIsSlowGetsOutOfTheWay) {
  startAtTitle();
  // One page has an error title, the other is 8 MiB long. Both must count as failures as soon as
  // they arrive, without waiting for the time-out.
  for (const std::string& page : {std::string("<title>404 Not Found</title>"), std::string(8 << 20, 'x')}) {
    pages[kAdPage] = page;
    ads()._start_jishaZengamen();
    frames();
    EXPECT_FALSE(ads()._is_disp_jishaZengamen());
    // The stage itself has to be the target here. A leftover transparent clip would swallow the
    // player's taps.
    EXPECT_EQ(&stage().targetAt({320, 600}), &stage());
    ads().closeAllAdsAndJisha();
  }

  pages.erase(kAdPage);
  ads()._start_jishaZengamen();
  // The limit is exactly 3000 ms: the ad is still open at 2999 and gone one millisecond later.
  pass(2999);
  EXPECT_TRUE(ads()._is_disp_jishaZengamen());
  pass(1);
  play("expect !Zengamen\n expect !WebView");
}

TEST_F(JishaTest, APageOrATimeOutThatOutlivesItsClipIsHarmless) {
  startAtTitle();
  ads()._start_jishaZengamen();
  // Back closes the ad in the same frame in which it was opened, so both the page and the time-out
  // are still pending and arrive when their clip has gone.
  app().pressKey(rt::Key::Back);
  play("wait 100\n expect !Zengamen\n expect !WebView");
  EXPECT_EQ(stage().numChildren(), 2);  // the game and the ad layer
}

TEST_F(JishaTest, WithNoClickHostEveryLinkOpensInTheBrowser) {
  serveOverLoopback();
  startAtTitle();
  ads()._start_jishaZengamen();
  // The view spans y 431 to 831, so a tap at 500 falls in its upper half and one at 700 in its
  // lower half.
  play("until WebView 60\n tap 300,500\n tap 300,700");
  EXPECT_THAT(app().device().openedUrls(),
              ElementsAre("https://shop.example/item", "http://click.example/go"));
}

TEST_F(JishaTest, TheClickHostAndAllThatFollowsStayInTheView) {
  config.hosts.clickHost = "click.example";
  pages["/go"] = kLinks;
  startAtTitle();
  ads()._start_jishaZengamen();
  // The order matters: the lower link has to be followed first. It loads the same links from the
  // click host inside the view, and from then on even the shop's link is requested by the view
  // instead of the browser.
  play("wait 1\n tap 300,700\n tap 300,500");
  EXPECT_THAT(app().device().openedUrls(), IsEmpty());
  EXPECT_EQ(requests.back().url, "https://shop.example/item");
}

TEST_F(JishaTest, TheWallStaysOpenOnFailureAndKeepsAGoodPage) {
  startAtTitle();
  // The count is the total since the start of the test, so an unchanged number means that the
  // opening reused the page it had. Each script must end by closing the wall.
  const auto open = [this](std::size_t requestCount, const std::string& script) {
    ads()._start_jishaWall();
    frames();
    EXPECT_TRUE(ads()._is_disp_jishaWall());
    EXPECT_THAT(asked(kWallPage), SizeIs(requestCount));
    play(script);
    EXPECT_FALSE(ads()._is_disp_jishaWall());
  };
  pages[kWallPage] = "no title";
  open(1, "expect Appjisha/loading\n expect !WebView\n tap close_btn");
  pages[kWallPage] = kLinks;
  // A loaded page survives the close button, and the third opening makes no request. After Back it
  // is asked for again, which makes the third request.
  open(2, "expect !Appjisha/loading\n expect WebView\n tap close_btn");
  open(2, "expect WebView\n back");
  open(3, "expect WebView\n back");
}

}  // namespace
}  // namespace tovra::test
