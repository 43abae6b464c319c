/*
 * Checks the requests sent to the portal: first the retrying HTTP helper alone, then the clients
 * of the whole game, and last the queue of analytics events. A page without an entry stays silent,
 * while the loopback server gives real replies. Random parts of an address are recorded as N, so
 * requests can be compared as text. Saved values tell what a later launch will know, so several
 * tests restart the game and count the requests again.
 */
#include "ServicesTest.h"
#include "game/services/ApiHelper.h"
#include "game/services/MyAnalytics.h"
#include "game/shell/SysUtil.h"

namespace tovra::test {
namespace {

constexpr int kDayMs = 24 * 60 * 60 * 1000;

class ApiHelperTest : public ServicesTest {
 protected:
  ApiHelperTest() {
    start();
    api.emplace();
    // Both handlers write to one log, so the tests see replies and errors in the order they came.
    // An error is followed by its retry count, which starts at 0.
    api->successHandler = [this](const std::string& reply) { heard.push_back("reply " + reply); };
    api->errorHandler = [this](const std::string& description, int, int retryCount) {
      heard.push_back(description + " " + std::to_string(retryCount));
    };
  }

  std::optional<ApiHelper> api;
  Log heard;
};

TEST_F(ApiHelperTest, ASilentServerIsAskedAgainForEverWithFreshNumbers) {
  // The time-out of 3 s and the pause of 0.5 s make a cycle of 3500 ms: at 3499 the time-out has
  // been reported but the second request is not out yet. Twenty more cycles bring the count to 20.
  api->setUrl("http://host/page", true, 3, 0.5);
  api->sendRequest();
  pass(3499);
  EXPECT_THAT(asked("/page"), ElementsAre("/page?rnd=N"));
  EXPECT_THAT(heard, ElementsAre("Timeout. 0"));
  pass(2);
  EXPECT_THAT(asked("/page"), SizeIs(2));

  requests.clear();
  pass(3500 * 20);
  EXPECT_EQ(heard.back(), "Timeout. 20");
  std::set<std::string> addresses;
  for (const rt::HttpRequest& request : requests) addresses.insert(request.url);
  // Random numbers may repeat by chance, so the test asks for more than 15 different addresses
  // among about 20 and not for all of them to differ.
  EXPECT_GT(addresses.size(), 15u);

  pages["/page"] = " late\n";
  pass(3500);
  EXPECT_EQ(heard.back(), "reply  late\n");
}

TEST_F(ApiHelperTest, AnyCompletedLoadIsASuccessAndARefusalOrAHugeReplyIsRetried) {
  server = nullptr;
  // The last argument leaves out the random number, so every retry has the same address. With a
  // pause of 2 s, 2100 ms have room for two attempts.
  api->setUrl("http://host/page?a=1", true, 10, 2, false);
  api->sendRequest();
  pass(2100);
  EXPECT_THAT(heard, ElementsAre("IOError: no network 0", "IOError: no network 1"));

  // The status is not looked at: a 500 with a body ends the retries as a success, and the 30
  // seconds bring no further request. A reply of 1 MiB, by contrast, is an error.
  server = [](const rt::HttpRequest&) { return rt::HttpResponse{500, "broken"}; };
  api->sendRequest();
  pass(30'000);
  EXPECT_THAT(asked("/page"), ElementsAre("/page?a=1", "/page?a=1", "/page?a=1"));
  EXPECT_EQ(heard.back(), "reply broken");

  server = [](const rt::HttpRequest&) { return rt::HttpResponse{200, std::string(1 << 20, 'x')}; };
  heard.clear();
  api->sendRequest();
  pass(2100);
  EXPECT_THAT(heard, ElementsAre("IOError: the reply is too long 0", "IOError: the reply is too long 1"));
}

TEST_F(ApiHelperTest, AbortingOrDisposingEndsEverything) {
  pages["/page"] = "";
  api->setUrl("http://host/page");
  api->sendRequest();
  api->abortRequest();
  pass(30'000);
  EXPECT_THAT(heard, IsEmpty());

  // The handler disposes of the helper that is calling it. The call must still run to its end, and
  // nothing may be sent or reported afterwards.
  api->successHandler = [this](const std::string& reply) {
    api->dispose();
    heard.push_back("reply " + reply);
  };
  api->retryRequest();
  pass(40'000);
  EXPECT_THAT(heard, ElementsAre("reply "));
}

using PortalTest = ServicesTest;

TEST_F(PortalTest, EachClientKeepsItsOwnTimetableAgainstASilentPortal) {
  pages.clear();
  runAs(rt::Profile::Ios);
  start();
  SysUtil::sendEvent("hello");
  // Requests go out at 0, 15, up to 120 s, which makes 9; at 0, 20, up to 120 s, which makes 7;
  // and at 0, 60 and 120 s, which makes 3. The install report is not repeated and, being
  // unanswered, not saved as done. Silence does not count as being under review, although an empty
  // reply does.
  runFor(125'000);
  EXPECT_THAT(asked(kUnitsPage), SizeIs(9));   // every 10 + 5 s
  EXPECT_THAT(asked(kSwitchPage), SizeIs(7));  // every 10 + 10 s
  EXPECT_THAT(asked(kReviewPage), SizeIs(3));  // every 30 + 30 s
  EXPECT_THAT(asked(kEventPage), SizeIs(3));
  EXPECT_THAT(asked(kInstallPage), SizeIs(1));
  EXPECT_EQ(saved("install"), "");
  EXPECT_FALSE(ads().isSinsaMode());
}

TEST_F(PortalTest, HugeRubbishIsAskedForAgainAndStartsNoAds) {
  std::string rubbish;
  // The pairs mix an invalid UTF-8 byte with broken percent escapes and add up to 3,888,890 bytes,
  // well above the 1 MiB refused in ApiHelperTest.
  for (int i = 0; i < 400'000; ++i) rubbish += "&\xFF%" + std::to_string(i) + "=";
  for (const char* page : {kUnitsPage, kReviewPage, kSwitchPage, kInstallPage}) pages[page] = rubbish;
  runAs(rt::Profile::Ios);
  serveOverLoopback();
  start();
  EXPECT_TRUE(runUntil([this] { return asked(kUnitsPage).size() == 2; }));
  EXPECT_THAT(adCalls, IsEmpty());
  EXPECT_EQ(saved("install_date_label"), "2025-04-01");
}

TEST_F(PortalTest, TheInstallIsReportedOnceAndThenEachDayOfUse) {
  runAs(rt::Profile::Android);
  serveOverLoopback();
  start();
  finishRequests();
  simulation().restart();
  finishRequests();
  simulation().sleep(kDayMs);
  // Two launches on the second day give one report of use, as the saved label already holds that
  // day. The restart on the first day gives none either, because the install report covers it.
  for (int launch = 0; launch < 2; ++launch) {
    simulation().restart();
    finishRequests();
  }
  EXPECT_THAT(
      asked(kInstallPage),
      ElementsAre("/install/tovra_install.php?ram=N&os=2&mode=ini&app_id=206",
                  "/install/tovra_install.php?ram=N&os=2&mode=act&app_id=206&install_date=2025-04-01"));
  EXPECT_EQ(saved("active_label"), "2025-04-02");
  EXPECT_EQ(saved("install_date_label"), "2025-04-01");
}

class AnalyticsTest : public ServicesTest {
 protected:
  Log eventsSent() {
    Log names;
    for (const std::string& url : asked(kEventPage))
      names.push_back(rt::UrlVariables::parse(url)->get("prefix"));
    return names;
  }
};

TEST_F(AnalyticsTest, NamesAreCheckedAndOnceOnlyEventsGoOutOnce) {
  pages[kEventPage] = "";
  runAs(rt::Profile::Android);
  start();
  // Names with a blank or an ampersand and empty names are dropped, and an underscore is sent as a
  // hyphen. The plain name is sent both times, unlike the stage and hint events below, which go
  // out once even across a restart.
  for (const char* name : {"a_b", "event 01", "event&01", "", "a_b"}) SysUtil::sendEvent(name);
  for (int i = 0; i < 2; ++i) {
    SysUtil::sendStageStartEvent(5);
    SysUtil::sendStageHintEvent(12, 1);
  }
  frames(20);
  simulation().restart();
  SysUtil::sendStageStartEvent(5);
  SysUtil::sendStageHintEvent(12, 1);
  SysUtil::sendStageClearEvent(5);
  frames(20);
  EXPECT_THAT(eventsSent(),
              ElementsAre("a-b", "a-b", "Stage-First-005-Begin", "hint-012-001", "Stage-First-005-Clear"));
  EXPECT_EQ(saved("System.SentUniqueStageEvents"), "F005B,F005C");
  EXPECT_THAT(asked(kEventPage)[0], Not(HasSubstr("install_date")));
}

TEST_F(AnalyticsTest, TheQueueSurvivesARestartWithTheInterruptedEventFirst) {
  // The install page answers, so the install date is known, but the event page stays silent and
  // the first event is left in flight.
  pages[kInstallPage] = "";
  runAs(rt::Profile::Ios);
  start();
  SysUtil::sendStageStartEvent(5);
  SysUtil::sendStageHintEvent(5, 4);
  SysUtil::sendAfterEvent(5);
  frames(5);
  app().suspend();
  // The interrupted event stays at the head of the queue. The saved form marks a stage event with
  // # and a once-only event with *, so that each is still recorded as sent after the restart.
  EXPECT_EQ(saved("System.SendWaitingEvents"), "#F005B,*hint-005-004,AfterPart-005");

  serveOverLoopback();
  start();
  SysUtil::sendEvent("new");
  ASSERT_TRUE(runUntil([this] { return eventsSent().size() == 4; }));
  EXPECT_THAT(eventsSent(), ElementsAre("Stage-First-005-Begin", "hint-005-004", "AfterPart-005", "new"));
  EXPECT_EQ(asked(kEventPage)[3],
            "/api_v1/send_event_ver2.php?app_id=206&os=1&v_no=" + game().mainShori->vNo +
                "&event_user_kubun=1&install_date=2025-04-01&prefix=new&rnd=N");
  EXPECT_EQ(saved("System.SentUniqueEvents"), "hint-005-004");
}

TEST_F(AnalyticsTest, TheDesktopRemembersEventsButSendsNone) {
  start();
  SysUtil::sendStageClearEvent(12);
  // The event is remembered even though no request is made.
  frames(2);
  EXPECT_EQ(saved("System.SentUniqueStageEvents"), "F012C");
  EXPECT_THAT(eventsSent(), IsEmpty());
}

}  // namespace
}  // namespace tovra::test
