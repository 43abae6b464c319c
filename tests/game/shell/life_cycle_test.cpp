/*
 * Checks how the game fits its display to the screen and how it behaves when suspended, resumed,
 * restarted or built twice. Suspension goes through the app or through MainShori, and the logging
 * scenes record which callbacks they received, so a test can compare the whole sequence. The frame
 * rate shows the state: 0 while suspended and 24 while running. Time away is simulated, which
 * allows the 15-minute limit to be tested to the second.
 */
#include "game/data/SaveDataManager.h"
#include "game/shell/MainShori.h"
#include "game/shell/OSInfo.h"
#include "game/shell/SysUtil.h"
#include "game/toolkit/MyUtil.h"
#include "game/toolkit/SoundMaster.h"
#include "support/ShellTest.h"

namespace tovra::test {
namespace {

using LifeCycleTest = ShellTest;

TEST_F(LifeCycleTest, TheDisplayFollowsTheScreen) {
  using enum rt::Profile;
  // For iOS the scale is 750 / 640 = 1.171875, and 1334 / 1.171875 is cut to 1138; adjY is half of
  // what exceeds 1120, so 9. The Android screen would give 1386 but is held to 1270, hence 75. The
  // iPad widens to 840 instead, and the desktop ignores its screen.
  const struct {
    rt::Profile profile;
    int pixelsX, pixelsY, width, height, adjY;
    double scale;
  } cases[] = {{Ios, 750, 1334, 640, 1138, 9, 1.171875},
               {Android, 1080, 2340, 640, 1270, 75, 1.6875},
               {Ipad, 1536, 2048, 840, 1120, 0, 1536.0 / 840},
               {Desktop, 1080, 2340, 640, 1120, 0, 1}};
  for (const auto& c : cases) {
    config.device = rt::DeviceInfo::of(c.profile);
    config.device.screenWidth = c.pixelsX;
    config.device.screenHeight = c.pixelsY;
    start();
    EXPECT_EQ(
        std::tuple(game().displayWidth, game().displayHeight, game().adjY, MainShori::instance().screenScale),
        std::tuple(c.width, c.height, c.adjY, c.scale));
    EXPECT_EQ(OSInfo::osVer(), c.profile == Android ? "-1" : c.profile == Desktop ? "10" : "17.4");
  }
  // Versions are compared part by part as numbers, so 14.10 is above 14.5, and a missing part
  // counts as 0.
  EXPECT_EQ(OSInfo::compOSVer("14.5", "14.5.0"), 0);
  EXPECT_EQ(OSInfo::compOSVer("14.10", "14.5"), 1);
  EXPECT_EQ(OSInfo::compOSVer("14", "14.5"), -1);
}

TEST_F(LifeCycleTest, FifteenMinutesAwayStartAgainAtTheTitle) {
  startAtTitle();
  game().soundMaster->playBGM("BGM_MAIN");
  // The music has to stop during the absence as well as the frames. Whether it plays again
  // afterwards depends on the time away.
  const auto leaveFor = [&](int seconds) {
    app().suspend();
    EXPECT_EQ(app().frameRate(), 0);
    EXPECT_FALSE(channelOf("BGM_MAIN"));
    simulation().sleep(seconds * 1000);
    app().resume();
    EXPECT_EQ(app().frameRate(), 24);
  };
  leaveFor(899);
  EXPECT_EQ(takeLog(), (Log{"title chudan", "title active"}));
  EXPECT_TRUE(channelOf("BGM_MAIN"));
  // The limit of 900 seconds is inclusive. The scene is still told to become active before it is
  // removed.
  leaveFor(900);
  EXPECT_EQ(takeLog(), (Log{"title chudan", "title active", "title remove"}));
  EXPECT_FALSE(channelOf("BGM_MAIN"));
}

TEST_F(LifeCycleTest, OnlyTheAppEndsItsOwnSuspension) {
  startAtTitle();
  // The game is already suspended by hand, so the app's suspend and resume add no callbacks, and
  // an hour away does not lead back to the title. Once activate has ended that state, the app's
  // own pair works again.
  MainShori::instance().deactivate();
  app().suspend();
  simulation().sleep(3600'000);
  app().resume();
  EXPECT_TRUE(game().chudanFlg);
  MainShori::instance().activate();
  app().suspend();
  app().resume();
  EXPECT_EQ(log, (Log{"title chudan", "title active", "title chudan", "title active"}));
}

TEST_F(LifeCycleTest, ASceneThatFailsHoldsUpNeitherSuspensionNorResume) {
  struct FailingScene : LoggingScene {
    using LoggingScene::LoggingScene;
    void _chudan() override { throw std::runtime_error("chudan"); }
    void _active() override { throw std::runtime_error("active"); }
  };
  start();
  // The scene is registered after the start but before settle, so it is in place when the title is
  // created.
  scenes().registScence(SceneClass::TitleScene,
                        [this] { return std::make_shared<FailingScene>("title", log); });
  settle();
  app().suspend();
  // The exception from the scene must not keep the frame rate from changing in either direction.
  EXPECT_EQ(app().frameRate(), 0);
  app().resume();
  EXPECT_EQ(app().frameRate(), 24);
}

TEST_F(LifeCycleTest, ExitWritesWhatIsStillPending) {
  startAtTitle();
  // Nothing here saves explicitly, so the value survives only if the exit writes it.
  game().soundMaster->setBgmVol(0.25);
  simulation().restart();
  settle();
  EXPECT_EQ(game().soundMaster->bgmVol(), 0.25);

  game().saveDataManager->changedStageStatClear(1);
  simulation().restart();
  settle();
  EXPECT_EQ(game().saveDataManager->stageClearNumMax(), 1);
}

TEST_F(LifeCycleTest, ASecondApplicationObjectDoesNothing) {
  startAtTitle();
  Main* first = Main::getInstance();
  // The second object gets no saved data, and its destruction right after this check must not
  // clear the registered instance. Only the end of the first one does.
  EXPECT_FALSE(std::make_shared<Main>()->so);
  EXPECT_EQ(Main::getInstance(), first);
  stop();
  EXPECT_EQ(Main::getInstance(), nullptr);
}

TEST_F(LifeCycleTest, LinksGoToTheConfiguredHosts) {
  // The hosts are set before the start. The last link is a URL scheme of the LINE app and uses
  // neither host.
  config.hosts.portal = "https://p.invalid";
  config.hosts.web = "https://w.invalid";
  start();
  SysUtil::openReview();
  SysUtil::openLineFriend();
  SysUtil::openPrivacyPolicy();
  MyUtil::_line_kidou();
  EXPECT_EQ(app().device().openedUrls(),
            (Log{"https://p.invalid/api_v1/review.php?app_id=206", "https://p.invalid/qv-friend?206-banner",
                 "https://w.invalid/app_p/privacy.html", "line://"}));
}

}  // namespace
}  // namespace tovra::test
