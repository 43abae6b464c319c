/*
 * Drives the ad manager through status events like those of the ad extension and checks the calls
 * it makes back. The portal's reply names the ad units, didInitializeSdk sets them up, didLoad and
 * didFailToLoad steer loading, and the events during a video decide the result given to the
 * callback. Time is simulated, so limits can be tested to the millisecond. The tests depend on
 * that order: units sent events before the SDK has started would not have been set up.
 */
#include "ServicesTest.h"
#include "game/services/ads/MaxExtension.h"

namespace tovra::test {
namespace {

using enum VideoAdResult;

// Commas split the text, and blanks beside a comma go with it: abc loses its trailing blank, while
// net keeps the one at the very end. A key is found anywhere in a piece and cut out, so
// xAdUnitID:abc yields xabc, and a piece holding two keys fills two fields. A comma inside a
// message ends it, and a repeated key keeps its last value.
TEST(MaxEventTest, ReadsTheDetailText) {
  const std::pair<const char*, MaxEvent> cases[] = {
      {"", {}},
      {" ,AdUnitID:abc ,, AdNetworkName:net ", {.adUnitID = "abc", .adNetworkName = "net "}},
      {"ErrorCode:204,ErrorMessage:No fill, try later", {.errorCode = "204", .errorMessage = "No fill"}},
      {"AdUnitID:abc,AdUnitID:def", {.adUnitID = "def"}},
      {"xAdUnitID:abc", {.adUnitID = "xabc"}},
      {"Placement:DspName:x,CreativeId: 7",
       {.placement = "DspName:x", .creativeId = " 7", .dspName = "Placement:x"}},
  };
  for (const auto& [detail, expected] : cases)
    EXPECT_EQ(MaxEvent::fromStatus("", detail), expected) << detail;
}

class MediationTest : public ServicesTest {
 protected:
  MediationTest() {
    runAs(rt::Profile::Android);
    pages[kEventPage] = "";
  }

  void send(const std::string& code, const std::string& unit = "") {
    adExtension->status.emit(code, "AdUnitID:" + unit);
  }
  void startSdk() {
    startAtTitle();
    send("didInitializeSdk");
  }
  // Readiness needs both parts: the load events and the ready flag that the fake extension
  // reports. The recorded calls are cleared last so that tests see only what follows the set-up.
  void startLoaded() {
    startSdk();
    ready = true;
    for (const char* unit : {"IS", "RV", "BN", "MR"}) send("didLoad", unit);
    adCalls.clear();
  }
  // The callback checks two rules for every test that uses it: a play is reported once, and the
  // game has already been woken when the report comes. Asking for a new callback clears the old
  // result.
  AdManager::VideoCallback record() {
    result.reset();
    return [this](VideoAdResult reported) {
      EXPECT_FALSE(result) << "reported twice";
      EXPECT_FALSE(game().chudanFlg);
      result = reported;
    };
  }
  long loads() { return std::ranges::count(adCalls, "MaxLoadRewardedAd"); }

  std::optional<VideoAdResult> result;
};

TEST_F(MediationTest, SetsUpEveryUnitOnceTheExtensionHasStarted) {
  startAtTitle();
  EXPECT_FALSE(ads().isReadyRewardedAd());
  // Nothing may be set up before the extension says it has started. Afterwards the banner and the
  // rectangle are created and hidden at once, since they would otherwise appear before a scene
  // wants them.
  EXPECT_THAT(adCalls, ElementsAre("MaxInitializeSdk"));
  send("didInitializeSdk");
  EXPECT_THAT(adCalls,
              ElementsAre("MaxInitializeSdk", "MaxInitInterstitialAd IS", "MaxLoadInterstitialAd",
                          "MaxInitRewardedAd RV", "MaxLoadRewardedAd", "MaxCreateBanner BN bottom_center",
                          "MaxHideBanner BN", "MaxCreateMRec MR", "MaxHideMRec MR"));
  EXPECT_EQ(MaxExtension::extensionVersion(), "1.0.0");
}

TEST_F(MediationTest, OnlyAnUnreadableReplyIsAskedForAgain) {
  // An empty reply, or one without units for Android, is a valid answer meaning no ads, so one
  // request is enough. Only the reply that cannot be read is repeated, three times within 12
  // seconds. In each case a play must fail at once instead of leaving its caller waiting.
  const std::pair<const char*, std::size_t> cases[] = {
      {"", 1}, {"&chd=0", 1}, {"max_re_and=&max_in_and=", 1}, {"max_re_ios=iRV", 1}, {"<html>", 3}};
  for (const auto& [reply, requestCount] : cases) {
    pages[kUnitsPage] = reply;
    requests.clear();
    start();
    runFor(12'000);
    EXPECT_THAT(asked(kUnitsPage), SizeIs(requestCount)) << reply;
    EXPECT_THAT(adCalls, IsEmpty()) << reply;
    ads().playRewardedAd("StageHint", record());
    EXPECT_EQ(result, FAILED);
  }
}

TEST_F(MediationTest, AnUnknownPlatformOrAMissingExtensionLeavesItInert) {
  config.services = nullptr;
  startAtTitle();
  EXPECT_FALSE(ads().isReadyRewardedAd());

  config.device = {"Other", "Other", 640, 1120, 96};
  requests.clear();
  startAtTitle();
  EXPECT_THAT(asked(kUnitsPage), IsEmpty());
  EXPECT_FALSE(MaxExtension(stage()).showRewardedAd());
}

TEST_F(MediationTest, FailedLoadsBackOffAndWaitOutASuspension) {
  startSdk();
  // Checks both sides of the deadline: no load one millisecond before it, and exactly one when it
  // is reached.
  const auto expectRetryAfter = [this](int seconds) {
    const long before = loads();
    send("didFailToLoad", "RV");
    pass(seconds * 1000 - 1);
    EXPECT_FALSE(ads().isReadyRewardedAd());
    EXPECT_EQ(loads(), before);
    pass(1);
    EXPECT_EQ(loads(), before + 1) << seconds;
  };
  // The delay doubles up to 16 seconds and stays there. A successful load sets it back to 2.
  for (const int seconds : {2, 4, 8, 16, 16}) expectRetryAfter(seconds);
  send("didLoad", "RV");
  EXPECT_FALSE(ads().isReadyRewardedAd());
  expectRetryAfter(2);

  adCalls.clear();
  // The 20 seconds exceed the longest delay, so a timer left running would show here. The retry is
  // made at the resume instead, and the failure during the suspension has counted, so the next
  // delay is 4 and not 2.
  app().suspend();
  send("didFailToLoad", "RV");
  pass(20'000);
  EXPECT_EQ(loads(), 0);
  app().resume();
  EXPECT_EQ(loads(), 1);
  expectRetryAfter(4);
}

TEST_F(MediationTest, TheRewardRule) {
  struct Case {
    std::vector<std::pair<int, const char*>> events;  ///< each after so many milliseconds more
    VideoAdResult expected;
  };
  // A reward, a click or 15 seconds of play finishes the video, even if it then fails to display.
  // After didHide a late reward is still accepted for a second: 900 ms counts, 1100 ms does not.
  const Case cases[] = {
      {{{5000, "didRewardUser"}, {1, "didHide"}}, FINISHED},
      {{{14'999, "didHide"}}, CANCELED},
      {{{15'000, "didHide"}}, FINISHED},
      {{{10, "didHide"}, {900, "didRewardUser"}}, FINISHED},
      {{{10, "didHide"}, {1100, "didRewardUser"}}, CANCELED},
      {{{10, "didFailToDisplay"}}, FAILED},
      {{{10, "didClick"}, {3000, "didHide"}}, FINISHED},
      {{{20'000, "didFailToDisplay"}}, FINISHED},
  };
  startLoaded();
  std::size_t rewards = 0;
  for (const Case& play : cases) {
    SCOPED_TRACE(&play - cases);
    ads().playRewardedAd("StageHint", record());
    EXPECT_EQ(app().frameRate(), 0);
    for (const auto& [delay, code] : play.events) {
      pass(delay);
      send(code, "RV");
    }
    // Gives the wait for a late reward time to run out. Without it a cancelled play would have no
    // result yet.
    pass(1000);
    EXPECT_EQ(result, play.expected);
    frames(3);
    // One event is sent for each finished play and none for the others, which makes five for these
    // eight cases.
    rewards += play.expected == FINISHED;
    EXPECT_THAT(asked(kEventPage), SizeIs(rewards));
  }
  EXPECT_THAT(asked(kEventPage)[0], HasSubstr("prefix=RV-StageHint&"));
}

TEST_F(MediationTest, AnInterstitialFinishesAtItsCloseAndTheNextOneLoads) {
  startLoaded();
  pass(5000);
  ads().playInterstitial("SceneChange", record());
  send("didClick", "IS");
  send("didFailToDisplay", "IS");
  // The click does not save an interstitial that fails, unlike a rewarded video. The failure also
  // leaves the seconds since the last one running at 5, and only a finished play sets them to 0.
  EXPECT_EQ(result, FAILED);
  EXPECT_EQ(ads().getLastInterVideoSec(), 5);

  ads().playInterstitial("KAKERA_", record());
  // With no ad ready any more, the close has to load the next one.
  ready = false;
  send("didHide", "IS");
  EXPECT_EQ(result, FINISHED);
  EXPECT_EQ(ads().getLastInterVideoSec(), 0);
  EXPECT_EQ(adCalls.back(), "MaxLoadInterstitialAd");
  frames(3);
  EXPECT_THAT(asked(kEventPage), ElementsAre(HasSubstr("prefix=IS-KAKERA-&")));
}

TEST_F(MediationTest, ASecondRequestEndsThePlayAndWakesTheGame) {
  startLoaded();
  ads().playRewardedAd("StageHint", record());
  ads().playRewardedAd("StageAnser", record());
  // Exactly one of the two callbacks is told, since a second report would trip the check in
  // record. The late didHide must not report again either.
  EXPECT_EQ(result, FAILED);
  send("didHide", "RV");
  pass(2000);
  EXPECT_EQ(std::ranges::count(adCalls, "MaxShowRewardedAd"), 1);
}

TEST_F(MediationTest, TheRectangleIsPlacedInDevicePixels) {
  // The fraction of 110.7 is dropped before scaling: the centre is 110 + 210 = 320, and 320 *
  // 1.6875 gives 540 on Android. Keeping the fraction would give 541.
  const std::tuple<rt::Profile, const char*, const char*> cases[] = {
      {rt::Profile::Android, "MR", "MaxUpdateMRecPosition MR 0.65625 540 1068"},
      {rt::Profile::Ios, "iMR", "MaxUpdateMRecPosition iMR 0.65625 585 1155"},
      {rt::Profile::Ipad, "iMR", "MaxUpdateMRecPosition iMR 0.5 768 914"},
  };
  for (const auto& [profile, unit, placement] : cases) {
    runAs(profile);
    startSdk();
    adCalls.clear();
    ads().showRectan(addBox(game(), {110.7, 300}, {0, 0, 420, 400}));
    send("didLoad", unit);
    // The position is sent both before and after the rectangle is shown.
    EXPECT_THAT(adCalls, ElementsAre(placement, std::string("MaxShowMRec ") + unit, placement));
  }
}

TEST_F(MediationTest, TheReviewReplyIsComparedUntrimmed) {
  runAs(rt::Profile::Ios);
  start();
  const std::string version = game().mainShori->vNo;
  // Only the exact version matches, so a trailing newline already turns review mode off. An empty
  // reply turns it on.
  const std::pair<std::string, bool> cases[] = {{"sinsei_v_no=" + version, true},
                                                {"sinsei_v_no=" + version + "\n", false},
                                                {"sinsei_v_no=0.0.1", false},
                                                {"", true}};
  for (const auto& [reply, underReview] : cases) {
    pages[kReviewPage] = reply;
    startAtTitle();
    EXPECT_EQ(ads().isSinsaMode(), underReview) << reply;
  }
}

TEST_F(MediationTest, ReviewAndNoAdModesLeaveOnlyTheRewardedVideo) {
  // The rectangle is loaded and ready, so its absence is due to the mode alone. The prefix selects
  // the unit names of the platform.
  const auto expectOnlyRewarded = [this](const std::string& prefix) {
    send("didLoad", prefix + "MR");
    ready = true;
    adCalls.clear();
    ads().showFooter();
    ads().showRectan(addBox(game(), {}));
    EXPECT_FALSE(ads().isReadyInterAdRectan());
    EXPECT_FALSE(ads()._start_interAdMC());
    EXPECT_THAT(adCalls, IsEmpty());
    ads().playRewardedAd("StageHint", record());
    EXPECT_EQ(adCalls.back(), "MaxShowRewardedAd");
  };
  runAs(rt::Profile::Ios);
  serveOverLoopback();  // its 404 lacks the marker
  startAtTitle();
  finishRequests();
  send("didInitializeSdk");
  expectOnlyRewarded("i");

  game().so->data["noad"] = 1;
  // The flag has to be on disk before the next start, which reads the saved data again.
  game().so->flush();
  runAs(rt::Profile::Android);
  startAtTitle();
  finishRequests();
  send("didInitializeSdk");
  expectOnlyRewarded("");
}

}  // namespace
}  // namespace tovra::test
