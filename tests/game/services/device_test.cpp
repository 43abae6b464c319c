/*
 * Runs the whole game on simulated phones and checks what it tells the phone and the portal:
 * tracking consent, push registration, attribution calls, sharing and local notifications. The
 * fixture serves portal pages from a map and records calls to the ad and attribution extensions;
 * scripts passed to play answer the dialogs. A test picks the profile before it starts the game,
 * because the services are built from the configuration at start. Restarts keep the saved data,
 * which lets a test tell a first run from a later one.
 */
#include "ServicesTest.h"
#include "game/services/GtPushIOS.h"
#include "game/services/MyOptIn.h"
#include "game/shell/SysUtil.h"
#include "host/phone/Phone.h"

namespace tovra::test {
namespace {

constexpr char kPushPage[] = "/APN/regist.php";
constexpr int kHourMs = 60 * 60 * 1000;

/// With the host's stand-ins for the phone's system, and the test's own extensions.
class DeviceTest : public ServicesTest {
 protected:
  DeviceTest() {
    pages[kSwitchPage] = "1";
    pages[kReviewPage] = "sinsei_v_no=none";
    config.hosts.attributionKey = "KEY";
  }

  void usePhone(rt::Profile profile) {
    runAs(profile);
    // The capture copies the present factory before the assignment replaces it, so the call to
    // fakes reaches the earlier factory and does not call itself. Everything comes from the host's
    // phone except createContext, which stays fake so that extension calls can still be recorded.
    config.services = [profile, fakes = config.services] {
      rt::DeviceServices phone = host::servicesOf(profile);
      phone.createContext = fakes().createContext;
      return phone;
    };
  }
  static void leaveTitle() { scenes().toScene(SceneClass::SelectScene); }
};

TEST_F(DeviceTest, AFirstRunOnIosGoesFromConsentToPushRegistration) {
  usePhone(rt::Profile::Ios);
  serveOverLoopback();
  startAtTitle();
  finishRequests();
  EXPECT_THAT(asked(kUnitsPage), ElementsAre("/api_v1/get_max.php?app_id=206&rnd=N"));
  EXPECT_THAT(asked(kReviewPage), ElementsAre("/api_v1/get_shinsei.php?app_id=206&rnd=N"));
  EXPECT_THAT(asked(kSwitchPage), ElementsAre("/tenjin/get_tenjin_stat.php?app_id=206&os=ios&rnd=N"));
  EXPECT_THAT(asked(kInstallPage), ElementsAre("/install/tovra_install.php?ram=N&os=1&mode=ini&app_id=206"));

  leaveTitle();
  // While the first dialog is unanswered, attribution has been initialized but not connected, and
  // the ad SDK has not been touched. Both wait for the answer.
  play("until PhoneDialog\n wait 48");
  EXPECT_THAT(adCalls, IsEmpty());
  EXPECT_THAT(attributionCalls,
              ElementsAre("TenjinInitialize KEY", "TenjinSetAppStoreType googleplay",
                          "TenjinRegisterAppForAdNetworkAttribution", "TenjinUpdateConversionValue 1"));

  play("permit yes");
  EXPECT_TRUE(game().mainShori->optIn->hasValidIDFA());
  EXPECT_THAT(adCalls, ElementsAre("MaxInitializeSdk"));
  EXPECT_EQ(attributionCalls.back(), "TenjinConnect");
  // pushFlg is already 1 before the second dialog is answered, so it cannot be read as permission.
  // The registration request follows only after the yes.
  play("expect-saved pushFlg 1");
  EXPECT_THAT(asked(kPushPage), IsEmpty());

  play("permit yes");
  finishRequests();
  EXPECT_THAT(asked(kPushPage),
              ElementsAre(::testing::MatchesRegex("/APN/regist.php\\?registration_id=[0-9a-f]{64}"
                                                  "&app_id=qv-tovra&client_id=1&apn_div=production")));

  // Consent and registration must outlive the process: after the restart no dialog is answered,
  // yet the consent is known and the request count stays at one.
  simulation().restart();
  settle();
  EXPECT_TRUE(game().mainShori->optIn->hasIDFA());
  leaveTitle();
  settle();
  EXPECT_THAT(asked(kPushPage), SizeIs(1));
}

TEST_F(DeviceTest, RefusingBothStillStartsTheAdsAndRegistersNothing) {
  usePhone(rt::Profile::Ios);
  startAtTitle();
  leaveTitle();
  play("permit no\n permit no");
  settle();
  EXPECT_FALSE(game().mainShori->optIn->hasValidIDFA());
  EXPECT_THAT(adCalls, ElementsAre("MaxInitializeSdk"));
  EXPECT_THAT(asked(kPushPage), IsEmpty());
}

TEST_F(DeviceTest, AnOlderIosAsksOnlyAboutPush) {
  usePhone(rt::Profile::Ios);
  // With 14.4 there is no tracking question to wait for, so the ads start on the title and the
  // single yes below answers the push dialog.
  config.device.os = "iPhone OS 14.4 iPhone12,1";
  startAtTitle();
  EXPECT_THAT(adCalls, ElementsAre("MaxInitializeSdk"));
  leaveTitle();
  play("permit yes");
  settle();
  EXPECT_THAT(asked(kPushPage), SizeIs(1));
}

TEST_F(DeviceTest, LaunchesAreCountedOnlyOnTheFirstDay) {
  runAs(rt::Profile::Ios);
  start();
  // The restarts come 23, 25 and 601 hours after the first launch, and only the first of them
  // falls within 24 hours, hence the values 1 and 2. The total of 2,163,600,000 ms exceeds a
  // 32-bit int, so elapsed time must be kept in a wider type.
  for (const int hours : {23, 2, 24 * 24}) {
    simulation().sleep(std::int64_t{hours} * kHourMs);
    simulation().restart();
  }
  std::erase_if(attributionCalls, [](const std::string& call) { return !call.starts_with("TenjinU"); });
  EXPECT_THAT(attributionCalls,
              ElementsAre("TenjinUpdateConversionValue 1", "TenjinUpdateConversionValue 2"));
  EXPECT_EQ(saved("tenjinFirstTime"), "1743476400000");
}

TEST_F(DeviceTest, AttributionConnectsUnlessTheReplyIsEmptyOrExactlyZero) {
  runAs(rt::Profile::Android);
  // Two calls are made whatever the reply, and connecting adds a third. The reply is compared
  // untrimmed: a zero followed by a newline is not exactly zero and so connects.
  for (const auto& [reply, connects] : {std::pair{"", 0}, {"0", 0}, {"0\n", 1}}) {
    pages[kSwitchPage] = reply;
    attributionCalls.clear();
    startAtTitle();
    EXPECT_THAT(attributionCalls, SizeIs(2 + connects)) << reply;
  }
}

TEST(PushEnvironmentTest, SkipsTheAlternativeThatIsCommentedOut) {
  // Text inside a comment is ignored, and blanks around the value are trimmed. With two live
  // values the result is production although it comes second; with none left it is empty.
  const std::pair<const char*, const char*> cases[] = {
      {"<!-- <string>production</string>\n-->\t<string> development </string>", "development"},
      {"<string>development</string><string>production</string>", "production"},
      {"<!--\u3000<string>development</string> -->", ""}};
  for (const auto& [descriptor, environment] : cases)
    EXPECT_EQ(GtPushIOS::pushEnvironment(descriptor), environment);
}

TEST_F(DeviceTest, TheShareSheetHoldsTheGameAndCopiesItsText) {
  usePhone(rt::Profile::Desktop);
  startAtTitle();
  SysUtil::openShare("あそんだよ", nullptr, "https://example.com");
  // The open sheet must keep the game stopped even across a suspend and resume of the app.
  // Otherwise the resume would set the frame rate running behind it.
  play("expect-text あそんだよ\n suspend\n resume\n tap button_copy");
  EXPECT_EQ(app().device().clipboard(), "あそんだよ\nhttps://example.com");
  EXPECT_EQ(app().frameRate(), 0);
  play("back\n expect !PhoneShareSheet");
  EXPECT_EQ(app().frameRate(), 24);
}

TEST_F(DeviceTest, AShareThatFailsDoesNotFreezeTheGame) {
  struct BrokenSheet : rt::ShareSheet {
    bool supported() const override { return true; }
    void share(const std::string&, std::shared_ptr<const rt::BitmapData>, const std::string&) override {
      throw std::runtime_error("no sheet");
    }
  };
  services.shareSheet = std::make_shared<BrokenSheet>();
  startAtTitle();
  SysUtil::openShare("text");
  // The game is suspended before the sheet is called, so the exception has to lead back to an
  // activation, or the frame rate would stay at 0.
  EXPECT_THAT(log, ElementsAre("title chudan", "title active"));
  EXPECT_EQ(app().frameRate(), 24);
}

TEST_F(DeviceTest, NotificationsNeedTheServiceOnAndAreCancelledByAResume) {
  usePhone(rt::Profile::Android);
  pages[kEventPage] = "";
  startAtTitle();
  rt::LocalNotifications& phone = *app().services().notifications;
  const auto listener = phone.received.connect([this](const auto& note, bool) { log.push_back(note.body); });

  // Of the five reservations only two take effect: the first precedes the initialization, the next
  // two lack a title or a delay.
  SysUtil::reserveLocalNotification("title", "too early", 1);
  SysUtil::initLocalNotification();
  SysUtil::reserveLocalNotification("", "no title", 1);
  SysUtil::reserveLocalNotification("title", "no delay", 0);
  SysUtil::reserveLocalNotification("title", "due", 1);
  SysUtil::reserveLocalNotification("title", "cancelled", 5);
  runFor(2000);
  EXPECT_THAT(log, ElementsAre("due"));
  play("suspend\n resume\n wait 240");
  EXPECT_THAT(log, Not(Contains("cancelled")));

  phone.selected.emit({}, true);
  frames(3);
  EXPECT_THAT(asked(kEventPage), ElementsAre(HasSubstr("prefix=SYS-StartupFromNotification&")));
}

}  // namespace
}  // namespace tovra::test
