/*
 * Checks what surrounds the game: options, the lock on the save folder, network access, links and
 * mouse input. Tests that run the app put their own part into config first and call start() after
 * that, so the app works with the replacement. Frames and simulated time then move only when a
 * test advances them.
 */
#include <gmock/gmock.h>

#include "host/LinkNotice.h"
#include "host/MousePacer.h"
#include "host/Network.h"
#include "host/Options.h"
#include "host/SaveFolder.h"
#include "runtime/storage/Files.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

namespace tovra::host {
namespace {

using HostTest = test::AppTest;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(Options, AreReadInBothForms) {
  // Mixes "--name value" with "--name=value" and adds a bare word, which becomes the script. The
  // slash at the end of the portal's address is dropped.
  const Options options = parseOptions(Program::Driver, {"--device", "ipad", "a.txt", "--screen=750x1334",
                                                         "--portal", "https://a.test/", "--seed=7"});
  EXPECT_EQ(options.profile, rt::Profile::Ipad);
  EXPECT_EQ(options.screenHeight, 1334);
  EXPECT_EQ(options.hosts.portal, "https://a.test");
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.script, "a.txt");
}

TEST(Options, AMistakeIsNamed) {
  // A seed and a script are mistakes here only because the program is Desktop; the test above
  // passes both to Driver.
  const std::vector<std::string> mistakes[] = {
      {"--nope"},          {"--seed", "1"},       {"script.txt"},
      {"--save-dir"},      {"--help=1"},          {"--device", "watch"},
      {"--screen", "0x5"}, {"--screen", "5x5x5"}, {"--web", "ftp://a.test"},
  };
  for (const auto& arguments : mistakes) {
    // Six characters are enough to recognise the argument in the message: "--help=1" is looked up
    // as "--help", without its value.
    EXPECT_THAT([&] { parseOptions(Program::Desktop, arguments); },
                ThrowsMessage<UsageError>(HasSubstr(arguments[0].substr(0, 6))));
  }
}

TEST_F(HostTest, ASaveHasOneHolderAndMustBeWritable) {
  {
    // Missing parent folders are created. The block ends the first holder's life, after which the
    // same path can be taken again.
    const SaveFolder first(savePath("new/deep"));
    EXPECT_THAT([&] { SaveFolder second(first.path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
  }
  EXPECT_NO_THROW(SaveFolder(savePath("new/deep")));
  // A plain file stands where a folder would be needed, so creating the path fails whatever the
  // user's permissions are.
  ASSERT_TRUE(rt::files::write(savePath("file"), ""));
  EXPECT_THAT([&] { SaveFolder(savePath("file/below")); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

TEST_F(HostTest, NothingLeavesTheMachineUntilAHostIsGiven) {
  const test::LoopbackServer outside([](const rt::HttpRequest&) { return rt::HttpResponse{200, "outside"}; });
  const auto fetch = [&](const std::string& url) {
    // Builds a new Network for each fetch, so that it is made from the hosts that config holds at
    // that moment.
    config.http =
        std::make_shared<Network>(config.hosts, std::make_unique<rt::LocalTransport>([](const auto&) {
                                    return rt::HttpResponse{200, "built in"};
                                  }));
    start("");
    rt::HttpLoader loader;
    std::string body;
    loader.load({url}, [&](const rt::HttpResponse& response) {
      body = response.completed() ? response.body : "failed";
    });
    EXPECT_TRUE(runUntil([&] { return !loader.loading(); }));
    return body;
  };
  EXPECT_EQ(fetch(config.hosts.portal), "built in");
  // The server is running and would answer, so a failure here means that the request was held
  // back.
  EXPECT_EQ(fetch(outside.url()), "failed");
  // Giving one host opens the way to that server, while the portal is still answered from within.
  config.hosts.push = outside.url();
  EXPECT_EQ(fetch(config.hosts.portal), "built in");
  EXPECT_EQ(fetch(outside.url()), "outside");
}

TEST_F(HostTest, ALinkToABuiltInHostShowsANoticeAndOpensNoBrowser) {
  std::vector<std::string> opened;
  config.system.openUrl = noticeOr([&](const std::string& url) { opened.push_back(url); });
  start();
  app().device().openUrl("https://example.com/");
  EXPECT_EQ(stage().numChildren(), 0);
  app().device().openUrl(config.hosts.web + "/privacy");
  // The notice is still there after 2900 milliseconds and gone at 3100, so it lasts about three
  // seconds.
  runFor(2900);
  EXPECT_EQ(stage().numChildren(), 1);
  runFor(200);
  EXPECT_EQ(stage().numChildren(), 0);
  EXPECT_THAT(opened, ::testing::ElementsAre("https://example.com/"));
}

TEST_F(HostTest, ThePortalDrawsThePicturesThatItKnows) {
  config.http = std::make_shared<Portal>(Ads::Rewarded);
  start();
  rt::HttpLoader loader;
  // The escape \x89 ends before the P, which is not a hexadecimal digit. An unknown name must
  // still get a reply, a page titled 404.
  for (const auto& [name, begins] : {std::pair{"books", "\x89PNG"}, {"nothing", "<title>404"}}) {
    std::string body;
    loader.load({config.hosts.portal + "/pictures/" + name}, [&](const auto& reply) { body = reply.body; });
    frames();
    EXPECT_TRUE(body.starts_with(begins)) << name;
  }
}

TEST_F(HostTest, EachHalfOfAnInstantClickGetsAFrame) {
  start("");
  std::string log;
  const auto hear = [&](rt::PointerPhase phase, const char* mark) {
    // Writes a mark and the x position for each event, so "v1" is a press at x = 1.
    return stage().listen(
        phase, [&log, mark](const rt::PointerEvent& e) { log += mark + std::to_string(int(e.stage.x)); });
  };
  const rt::Connection listening[] = {hear(rt::PointerPhase::Down, "v"), hear(rt::PointerPhase::Move, "~"),
                                      hear(rt::PointerPhase::Up, "^")};
  MousePacer mouse(app());
  // Never heard, because the press that follows overtakes it. The later moves to 3 and 4 likewise
  // merge into one.
  mouse.move({9, 9});
  mouse.press({1, 1});
  mouse.release();
  mouse.move({9, 9});
  mouse.press({2, 2});
  mouse.move({3, 3});
  mouse.move({4, 4});
  mouse.release();
  mouse.frameEnded();  // too soon after the press to count
  while (!mouse.idle()) {
    frames();
    // A space marks the end of a frame, so the log shows which events shared one: none did.
    log += " ";
    mouse.frameEnded();
  }
  EXPECT_EQ(log, "v1 ^1 v2 ~4 ^4");
}

}  // namespace
}  // namespace tovra::host
