/*
 * Plays the save transfer dialog through its buttons, with a FakePortal answering the requests in
 * place of a server. The fixture routes requests to the portal; tests replace that handler to play
 * a missing, failing or silent one. The flag dataikou in the save links the runs: after a send it
 * is 1, and the dialog returns at the next launch until a withdrawal sets it back to 0.
 */
#include "game/save/DataIkouPop.h"

#include "game/save/FakePortal.h"
#include "game/save/StoreTest.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "runtime/device/Device.h"

namespace tovra::test {
namespace {

class DataIkouPopTest : public StoreTest {
 protected:
  DataIkouPopTest() {
    server = [this](const rt::HttpRequest& request) { return portal.answer(request); };
  }

  void launchAndSettle() {
    launch();
    frames(96);
  }

  void send() {
    launchAndSettle();
    DataIkouPop::show();
    play("tap okuruBtn\n tap sendBtn");
  }

  // Key and code travel through the clipboard one after the other, since each paste button takes
  // what it holds at that moment.
  void enter(const std::string& key, const std::string& code) {
    app().device().setClipboard(key);
    play("tap haritukeBtn");
    app().device().setClipboard(code);
    play("tap haritukeBtn2\n tap jusinBtn");
  }

  FakePortal portal;
};

TEST_F(DataIkouPopTest, ASentSaveHoldsTheGameUntilItIsWithdrawn) {
  send();
  play("expect-saved dataikou 1");
  launchAndSettle();
  play(
      "expect-text AB12cd34 sousin2_in\n expect !closeBtn\n expect !copyMC2\n tap copyBtn2\n expect copyMC2");
  EXPECT_EQ(app().device().clipboard(), FakePortal::kCode);
  play("wait 30\n expect !copyMC2\n tap contactButton");
  EXPECT_THAT(app().device().openedUrls().back(),
              ::testing::EndsWith("/api_v1/toiawase.php?app_name=" + rt::urlEncode("ミルトヴァ") +
                                  "&qv_user_id=" + rowIn(kDatabase, "qv_user_id")));

  // A refused withdrawal keeps the flag and offers no way to play on, and the same button works
  // once the portal accepts it.
  portal.failingPage = "save_can.php";
  play("tap canBtn\n expect sousin2_in/ng_mc\n expect !asobuBtn\n expect-saved dataikou 1");
  portal.failingPage.clear();
  play(R"(tap canBtn
          expect-saved dataikou 0
          expect-saved savekey ""
          expect-saved rand_id 5678
          tap sousin_in/closeBtn
          expect !DataIkouMC)");
  launchAndSettle();
  play("expect !DataIkouMC");
}

TEST_F(DataIkouPopTest, WhereNoPortalAnswersASentSaveHoldsUpPlayOnlyUntilThePlayerGoesOn) {
  send();
  // No usable answer leads to ng_mc2 and asobuBtn, unlike a refusal by the portal, which shows
  // ng_mc. The flag stays 1, so each pass meets the dialog again.
  const std::pair<const char*, std::optional<rt::HttpResponse>> noPortal[] = {
      {"a missing page", rt::HttpResponse{404, "<title>404 Not Found</title>"}},
      {"no network", rt::HttpResponse::failed(rt::HttpResponse::Failure::Io, "offline")},
      {"silence", std::nullopt}};
  for (const auto& [why, reply] : noPortal) {
    SCOPED_TRACE(why);
    server = [reply](const rt::HttpRequest&) { return reply; };
    launchAndSettle();
    play(R"(tap canBtn
            until !tushinchu 130
            expect !sousin2_in/ng_mc
            expect sousin2_in/ng_mc2
            tap asobuBtn
            expect !DataIkouMC
            expect-saved dataikou 1)");
    game().sceneController->toScene(SceneClass::SelectScene);
    frames(96);
    play("expect SelectScene\n expect !DataIkouMC");
  }
  server = [this](const rt::HttpRequest& request) { return portal.answer(request); };
  launchAndSettle();
  play("expect-text AB12cd34 sousin2_in\n tap canBtn\n expect-saved dataikou 0");
}

TEST_F(DataIkouPopTest, TheOverlayCoversTheButtonsUntilASendFails) {
  server = [](const rt::HttpRequest&) { return std::nullopt; };
  send();
  play(
      "expect tushinchu\n tap 320,916\n until !tushinchu 130\n expect sousin_in/ng_mc\n expect-saved "
      "dataikou 0");
}

TEST_F(DataIkouPopTest, ReceivesOnceTheEntryIsRight) {
  send();
  const rt::TempFolder otherDevice;
  config.storageDir = otherDevice.path();
  launchAndSettle();
  DataIkouPop::show();
  play("tap torikomuBtn");

  enter("", "123");
  play("expect ng_mc2\n expect !ng_mc3");
  enter("1234567", "12345");
  play("expect ng_mc2\n expect ng_mc3\n expect !ng_mc");
  // Length is counted in characters: these eight take 24 bytes in UTF-8 and pass the entry check,
  // and it is the portal that refuses them.
  enter("あいうえおかきく", "1234");
  play("expect !ng_mc2\n expect !ng_mc3\n expect ng_mc");
  // Surrounding blanks and the line break have to be dropped, as the portal compares both values
  // exactly.
  enter(" AB12cd34 ", "5678\n");
  play("expect jusin2_in\n expect-saved savekey AB12cd34");

  game().sceneController->toScene(SceneClass::TitleScene);
  frames(96);
  play("expect jusin2_in");
  launchAndSettle();
  play("expect !DataIkouMC");
  // The game must close its save before otherDevice goes out of scope, which happens ahead of the
  // fixture's own teardown.
  stop();
}

}  // namespace
}  // namespace tovra::test
