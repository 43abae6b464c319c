#include "ServicesTest.h"
#include "game/services/ads/stub/MaxStub.h"
#include "game/toolkit/SoundMaster.h"

namespace tovra::test {
namespace {

constexpr char kBanner[] = "MaxExtension_320x50";
constexpr char kRectangle[] = "MaxExtension_300x250";

rt::DisplayObject& shown(const std::string& name) { return *drive::Target(name).find().at(0); }
bool isShown(const std::string& name) { return drive::Target(name).shown(); }

class StubTest : public ServicesTest {
 protected:
  StubTest() {
    onLaunch = nullptr;
    start();
    stub.emplace(stage());
    listeners.push_back(stub->status.connect(
        [this](const std::string& code, const std::string& detail) { log.push_back(code + " " + detail); }));
    listeners.push_back(app().activated.connect(logs("activate")));
    listeners.push_back(app().deactivated.connect(logs("deactivate")));
    // With no ticks from the app, anything that still moves or reacts in these tests does so on
    // the stub's own account.
    app().setFrameRate(0);
  }

  std::optional<MaxStub> stub;
  // Declared after the stub and so destroyed before it.
  std::vector<rt::Connection> listeners;
};

TEST_F(StubTest, EachButtonEndsTheVideoAtItsPress) {
  EXPECT_FALSE(stub->showRewardedAd());
  stub->initRewardedAd("RV");
  // The app is active again before the result is told. Reward reports the hiding first and the
  // reward second, cross and the back key count as a cancel, and a failure replaces the hiding
  // instead of following it.
  const std::pair<std::string, Log> cases[] = {
      {"press button_reward", {"activate", "didHide AdUnitID:RV", "didRewardUser AdUnitID:RV"}},
      {"press button_cancel", {"activate", "didHide AdUnitID:RV"}},
      {"press button_cross", {"activate", "didHide AdUnitID:RV"}},
      {"press button_fail", {"activate", "didFailToDisplay AdUnitID:RV"}},
      {"back", {"activate", "didHide AdUnitID:RV"}},
  };
  for (const auto& [input, events] : cases) {
    stub->showRewardedAd();
    EXPECT_THAT(takeLog(), ElementsAre("didDisplay AdUnitID:RV", "deactivate"));
    EXPECT_EQ(shown("MaxExtension_VIDEO_AD").globalBounds(), stage().size());
    play("expect-text \"ダミー動画リワード (VideoAd)\"\n expect !button_close\n" + input);
    // Read while the button is still down, so an event sent only on release would be missing here.
    EXPECT_EQ(takeLog(), events) << input;
    stage().release();
    EXPECT_FALSE(isShown("MaxExtension_VIDEO_AD"));
  }
}

TEST_F(StubTest, TheFilmRunsWithoutTicks) {
  stub->initInterstitialAd("IS");
  stub->showInterstitialAd();
  play("expect button_close\n expect !button_reward\n wait 48");
  EXPECT_NEAR(dynamic_cast<rt::Clip&>(shown("mc_film")).currentFrame(), 48, 1);
}

TEST_F(StubTest, TheBannerCyclesItsLayoutsAndASecondStubSharesTheLayer) {
  // The refused position must leave no trace: the log below holds only the events of the banner
  // made next.
  EXPECT_THROW(stub->createBanner("BN", MaxAdViewPosition::TOP_LEFT), std::invalid_argument);
  stub->createBanner("other", MaxAdViewPosition::BOTTOM_CENTER);
  stub->showBanner();
  EXPECT_THAT(log, ElementsAre("didLoad AdUnitID:other", "didAdExpanded AdUnitID:other"));
  for (const rt::Point corner : {rt::Point{96, 1050}, {0, 1020}, {96, 1020}}) {
    play("tap mc_plate\n wait 1000");
    EXPECT_EQ(shown("mc_plate").localToGlobal({}), corner);
  }
  const MaxStub second(stage());
  // The second stub has to find the layer of the first; a layer of its own would make two
  // children.
  EXPECT_EQ(stage().numChildren(), 1);
}

class DesktopAdsTest : public ServicesTest {
 protected:
  void startWithAds() {
    startAtTitle();
    ASSERT_TRUE(runUntil([] { return ads().isReadyRectan(); }));
  }
  static rt::Point rectangleCentre() { return shown(kRectangle).globalBounds().centre(); }
};

TEST_F(DesktopAdsTest, AdsStartASecondAfterLaunch) {
  start();
  // 999 ms are still too few, and the one that follows completes the second.
  pass(999);
  EXPECT_FALSE(ads().isReadyRewardedAd());
  pass(1);
  EXPECT_TRUE(ads().isReadyRewardedAd());
}

TEST_F(DesktopAdsTest, TheStaticInterstitialBorrowsTheRectangleAndGivesEverythingBack) {
  config.device.screenWidth = 1280;
  config.device.screenHeight = 2240;
  startWithAds();
  ads().showRectan(addBox(game(), {20, 100}, {0, 0, 300, 250}));
  EXPECT_EQ(shown(kRectangle).globalBounds(), (rt::Rect{20, 100, 300, 250}));

  ASSERT_TRUE(ads()._start_interAdMC());
  // Both calls arrive while the interstitial is up and must wait: the banner stays hidden now and
  // appears once the ad is closed.
  ads().showFooter();
  ads().unHideAllAds();
  EXPECT_EQ(rectangleCentre(), shown("InterAdMC/adDummy").globalBounds().centre());
  EXPECT_FALSE(isShown(kBanner));
  EXPECT_TRUE(game().soundMaster->sm.isMuted());

  play("watch-ad");
  // The rectangle is back on its box: 20 + 300 / 2 = 170 and 100 + 250 / 2 = 225.
  EXPECT_EQ(rectangleCentre(), (rt::Point{170, 225}));
  EXPECT_TRUE(isShown(kBanner));
  EXPECT_FALSE(game().soundMaster->sm.isMuted());

  ads().playRewardedAd("StageHint", [](VideoAdResult) {});
  // Neither of the two may show during a video, hence one check for both; afterwards both must
  // return without being asked for again.
  EXPECT_FALSE(isShown(kBanner) || isShown(kRectangle));
  play("watch-ad");
  EXPECT_TRUE(isShown(kBanner) && isShown(kRectangle));
}

TEST_F(DesktopAdsTest, TheRectangleCoversThePlaceholderOfEachPopUp) {
  startWithAds();
  for (const char* popUp : {"ResultPop", "KakeraGetPop"}) {
    const auto art = rt::make(popUp);
    const rt::Clip& placeholder = art->clip("mc_adDummy");
    ads().showRectan(placeholder);
    EXPECT_EQ(rectangleCentre(), placeholder.globalBounds().centre()) << popUp;
  }
}

TEST_F(DesktopAdsTest, AMinuteWithoutATouchBringsTheIdleAd) {
  startWithAds();
  addBox(game(), {320, 500});
  ads().setHouchiOn(true);
  frames(1400);
  // Restarts the minute. Without it the ad would be due soon after the 1400 frames, long before
  // the next 1438 are over.
  tap({320, 500});
  frames(1438);
  EXPECT_FALSE(ads()._is_disp_interAdMC());
  frames(1);
  play("expect InterAdMC/houchiAd\n back\n expect !InterAdMC");

  // Coming back from a suspend brings the same interstitial, but without the part that marks the
  // idle ad.
  ads().setChudanFukkiOn(true);
  play("suspend\n resume\n expect InterAdMC\n expect !houchiAd");
}

TEST_F(DesktopAdsTest, NeitherTheBackKeyNorThePlatformReachesTheGameBehindAVideo) {
  startWithAds();
  scenes().toScene(SceneClass::GameScene);
  settle();
  std::optional<VideoAdResult> result;
  ads().playRewardedAd("StageHint", [&](VideoAdResult reported) { result = reported; });
  play("suspend\n resume");
  // The resume must not set the game going behind the video, so the frame rate stays at 0 until
  // the video ends.
  EXPECT_EQ(app().frameRate(), 0);
  // The second press falls into the moment between the close and the result.
  play("back\n back\n wait 60");
  EXPECT_EQ(result, VideoAdResult::CANCELED);
  // One pause and one return in all: the suspend, the resume and the second back press add nothing
  // to the game's log.
  EXPECT_THAT(log, ElementsAre("game chudan", "game active"));
}

}  // namespace
}  // namespace tovra::test
