/*
 * Sends a save to the portal, receives it in a second device's folder and checks that failures on
 * the way leave the receiving save intact. A FakePortal keeps the upload, reached either directly
 * through the fixture's handler or over real HTTP through a LoopbackServer. A send fetches a key
 * and uploads; a receive fetches, checks and then reports completion, and the new save takes
 * effect at the next start. Tests steer failures by refusing or silencing a page, blocking a file,
 * or replacing the kept payload.
 */
#include "game/save/FakePortal.h"
#include "game/save/MyHTTP.h"
#include "game/save/StoreTest.h"
#include "game/shell/Main.h"
#include "runtime/storage/Base64.h"
#include "runtime/storage/Database.h"
#include "runtime/storage/TempFolder.h"
#include "support/LoopbackServer.h"

namespace tovra::test {
namespace {

using ::testing::MatchesRegex;

class TransferTest : public StoreTest {
 protected:
  TransferTest() {
    server = [this](const rt::HttpRequest& request) -> std::optional<rt::HttpResponse> {
      // An empty optional means that no reply comes at all, which ends in a timeout rather than a
      // refusal.
      if (FakePortal::pageOf(request) == silentPage) return {};
      return portal.answer(request);
    };
  }

  /// Starts an operation and waits for its one answer.
  template <class Operation>
  bool outcomeOf(Operation operation) {
    std::vector<bool> answers;
    operation([&](bool ok, auto...) { answers.push_back(ok); });
    EXPECT_TRUE(runUntil([&] { return !answers.empty(); }));
    // Three more frames give a second, unwanted answer the chance to show up before the count.
    frames(3);
    EXPECT_EQ(answers.size(), 1u);
    return !answers.empty() && answers[0];
  }
  bool send() {
    return outcomeOf([&](auto done) { store->sendSaveData(done); });
  }
  bool receive() {
    return outcomeOf([&](auto done) { store->getSaveData(FakePortal::kKey, FakePortal::kCode, done); });
  }

  /// Sends one save, and starts on another device that has a save of its own.
  void sendAndChangeDevice() {
    restart();
    save("owner", "sender");
    ASSERT_TRUE(send());
    // The folder is changed after the send, so the restart opens a store in a new folder while the
    // portal keeps the sender's save.
    config.storageDir = otherDevice.path();
    restart();
    save("owner", "receiver");
  }

  void expectFailureAndPlayGoesOn(const std::string& why) {
    SCOPED_TRACE(why);
    EXPECT_FALSE(receive());
    EXPECT_FALSE(store->torikomiSaikidou);
    save("later", why);
    EXPECT_EQ(rowIn(kDatabase, "owner"), "receiver");
    EXPECT_EQ(rowIn(kDatabase, "later"), why);
    EXPECT_EQ(bytesOf(kTemporary), "no file");
    EXPECT_EQ(panelText(), "");
  }

  FakePortal portal;
  std::string silentPage;
  rt::TempFolder otherDevice;
};

TEST_F(TransferTest, MovesASaveBetweenTwoFoldersOverRealHttp) {
  LoopbackServer loopback([this](const rt::HttpRequest& request) { return portal.answer(request); });
  config.http = rt::makeNetworkTransport();
  config.hosts.portal = loopback.url();
  sendAndChangeDevice();
  ASSERT_TRUE(receive());
  // The receive can answer before its closing save_comp.php request has ended, and the list of
  // addresses below expects that one as well.
  ASSERT_TRUE(runUntil([&] { return !app().http().busy(); }));

  // After a successful receive the store no longer writes, so this value reaches neither the
  // backup nor the next run, which starts from the sender's save.
  save("owner", "too late");
  store->backupEXE();
  EXPECT_EQ(rowIn(kBackup, "owner"), "receiver");
  EXPECT_EQ(bytesOf(kTemporary), "no file");
  restart();
  EXPECT_EQ(store->data.get("owner"), "sender");

  std::vector<std::string> addresses;
  for (const auto& request : loopback.requests()) {
    EXPECT_EQ(request.method, rt::HttpMethod::Post);
    // The numbers after xram and xtime are checked by shape alone, then cut off so that the pages
    // can be compared in order.
    EXPECT_THAT(request.url, MatchesRegex(".*xram=[0-9]{1,5}&xtime=[0-9]{13}"));
    addresses.push_back(request.url.substr(0, request.url.find("xram")));
  }
  EXPECT_THAT(addresses, ::testing::ElementsAre("/ikou_ver2/get_savekey.php??", "/ikou_ver2/save_json.php??",
                                                "/ikou_ver2/save_get.php?", "/ikou_ver2/save_check.php??",
                                                "/ikou_ver2/save_comp.php??"));
}

TEST_F(TransferTest, AFailedSendKeepsTheUserIdAndAnyIssuedKey) {
  restart();
  portal.failingPage = "get_savekey.php";
  EXPECT_FALSE(send());
  const std::string userId = rowIn(kDatabase, "qv_user_id");
  // The portal accepts an id of 16 characters. It is stored although no key was issued, so that a
  // repeated send uses the same one.
  EXPECT_THAT(userId, MatchesRegex("[a-zA-Z]{16}"));
  EXPECT_EQ(rowIn(kDatabase, "savekey"), "");

  portal.failingPage = "save_json.php";
  // The key was issued before the upload failed, so it is already in the save together with the
  // unchanged user id.
  EXPECT_FALSE(send());
  EXPECT_EQ(rowIn(kDatabase, "savekey"), FakePortal::kKey);
  EXPECT_EQ(rowIn(kDatabase, "qv_user_id"), userId);
}

TEST_F(TransferTest, NeverUploadsAStaleBackup) {
  restart();
  blockCopiesOver(kBackup);
  EXPECT_FALSE(send());
  EXPECT_EQ(portal.kept, "");
}

TEST_F(TransferTest, ReceivingRefreshesABackupThatAnEarlierRunLeftBehind) {
  sendAndChangeDevice();
  // The restart discards the store's mark that the receiver's save has not been copied yet, so
  // receive has to renew the backup without it.
  restart();
  ASSERT_TRUE(receive());
  EXPECT_EQ(rowIn(kBackup, "owner"), "receiver");
}

TEST_F(TransferTest, NoFailedReceiveHarmsTheSave) {
  sendAndChangeDevice();
  for (const std::string page : {"save_get.php", "save_check.php"}) {
    portal.failingPage = page;
    expectFailureAndPlayGoesOn(page + " refuses");
    // The exchange moves the page from refused to silent, so the same step is tried again as a
    // timeout.
    silentPage = std::exchange(portal.failingPage, "");
    expectFailureAndPlayGoesOn(page + " times out");
    silentPage.clear();
  }
  for (const std::string file : {kBackup, kTemporary, kDatabase}) {
    blockCopiesOver(file);
    expectFailureAndPlayGoesOn(file + " cannot be written");
    allowCopiesOver(file);
  }

  // The good payload is put aside because the loop below replaces it. Receiving it at the end
  // shows that the earlier failures came from the payloads and left the store usable.
  const std::string good = portal.kept, file = rt::base64::decode(good).value();
  overwrite("other key", file);
  // This copy differs from the good one in its savekey row, which no longer matches the key that
  // was entered.
  sql("other key", "UPDATE etc_data_tovra SET value = 'ZZZZZZZZ' WHERE key = 'savekey'");
  sql("foreign", "CREATE TABLE recipes (name)");
  const std::map<std::string, std::string> bad = {{"not Base64", "!!!"},
                                                  {"empty", ""},
                                                  {"truncated", rt::base64::encode(file.substr(0, 5000))},
                                                  {"foreign", rt::base64::encode(bytesOf("foreign"))},
                                                  {"other key", rt::base64::encode(bytesOf("other key"))}};
  for (const auto& [why, payload] : bad) {
    portal.kept = payload;
    expectFailureAndPlayGoesOn(why);
  }
  portal.kept = good;
  EXPECT_TRUE(receive());
}

/// A database made by these statements, as an upload would hold it.
std::string databaseOf(const std::vector<std::string>& statements) {
  const rt::TempFolder folder;
  const std::string path = folder.path() + "/upload.db";
  // Each statement gets its own short connection, closed before the next one and before the file
  // is read. The bytes are taken before the folder goes out of scope.
  for (const std::string& statement : statements)
    rt::Database(path, rt::Database::Mode::Create).execute(statement);
  return rt::files::read(path).value();
}

const std::vector<std::string> kSentSave = {
    "CREATE TABLE etc_data_tovra (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))",
    "INSERT INTO etc_data_tovra VALUES ('savekey', 'AB12cd34', 'P'), ('owner', 'sender', 'P')"};

std::vector<std::string> sentSaveAnd(std::vector<std::string> more) {
  more.insert(more.begin(), kSentSave.begin(), kSentSave.end());
  return more;
}

TEST_F(TransferTest, TheReceivePanelInstallsOnlyThePlainSavesThatAreSent) {
  std::optional<std::string> fetchReply;  ///< in place of the portal's
  // The handler reads fetchReply by reference, so the steps below can change the reply while the
  // server runs; other pages still go to the portal.
  LoopbackServer loopback([&](const rt::HttpRequest& request) {
    if (fetchReply && FakePortal::pageOf(request) == "save_get.php")
      return rt::HttpResponse{200, *fetchReply};
    return portal.answer(request);
  });
  config.http = rt::makeNetworkTransport();
  config.hosts.portal = loopback.url();
  launch();
  frames(96);
  // The backup is behind the save, so a copy over either would show.
  game().so->data["owner"] = "receiver";
  game().so->flush();
  const std::string save = bytesOf(kDatabase), backup = bytesOf(kBackup);
  ASSERT_NE(save, backup);

  std::string damaged = databaseOf(kSentSave);
  damaged.replace(4096, 16, std::string(16, '\xff'));
  // The entries built on sentSaveAnd carry the right key, so they are refused for their form and
  // not for a mismatch. In the last one 7,500,000 zero bytes become 15,000,000 hex digits, and
  // Base64 makes 20,000,000 characters of them.
  const std::pair<std::string, std::string> refused[] = {
      {"a view in its place", databaseOf({"CREATE TABLE rows (key TEXT, value TEXT, type TEXT)",
                                          "INSERT INTO rows VALUES ('savekey', 'AB12cd34', 'P')",
                                          "CREATE VIEW etc_data_tovra AS SELECT * FROM rows"})},
      {"a trigger", databaseOf(sentSaveAnd({"CREATE TRIGGER wipe AFTER UPDATE ON etc_data_tovra "
                                            "BEGIN DELETE FROM etc_data_tovra; END"}))},
      {"write-ahead logging", databaseOf(sentSaveAnd({"PRAGMA journal_mode = WAL"}))},
      {"another table", databaseOf(sentSaveAnd({"CREATE TABLE notes (text)"}))},
      {"an index", databaseOf(sentSaveAnd({"CREATE INDEX by_value ON etc_data_tovra (value)"}))},
      {"a fourth column", databaseOf({"CREATE TABLE etc_data_tovra (key PRIMARY KEY, value, type, note)",
                                      "INSERT INTO etc_data_tovra VALUES ('savekey', 'AB12cd34', 'P', '')"})},
      {"damage", damaged},
      {"no database", "<html>not found</html>"},
      {"20 MB", databaseOf(sentSaveAnd({"INSERT INTO etc_data_tovra VALUES "
                                        "('more', hex(zeroblob(7500000)), 'P')"}))},
  };
  const auto expectRefused = [&](const std::string& why) {
    SCOPED_TRACE(why);
    EXPECT_EQ(play("receive AB12cd34 5678"), "refused\n");
    play("expect jusin_in/ng_mc\n expect !SaveErrorPanel");
    EXPECT_EQ(bytesOf(kDatabase), save);
    EXPECT_EQ(bytesOf(kBackup), backup);
    EXPECT_EQ(bytesOf(kTemporary), "no file");
  };
  for (const auto& [why, file] : refused) {
    portal.kept = rt::base64::encode(file);
    expectRefused(why);
  }
  // One reply is empty; the other reports ok but lacks jsonStr.
  for (const std::string reply : {"", "res_stat=ok&savekey=AB12cd34&rand_id=5678"}) {
    fetchReply = reply;
    expectRefused("the reply " + reply);
  }
  fetchReply.reset();

  // The game writes a file of its own, in its own journal mode, with the rows alone.
  portal.kept = rt::base64::encode(databaseOf(sentSaveAnd({"PRAGMA user_version = 7"})));
  EXPECT_EQ(play("receive AB12cd34 5678"), "received\n");
  ASSERT_TRUE(runUntil([&] { return !app().http().busy(); }));
  EXPECT_EQ(sql(kDatabase, "PRAGMA user_version")[0].text("user_version"), "0");
  // Bytes 18 and 19 of a SQLite header give the write and read version: 1 stands for a rollback
  // journal, 2 for write-ahead logging.
  EXPECT_EQ(bytesOf(kDatabase).substr(18, 2), std::string("\1\1", 2));
  EXPECT_EQ(rowIn(kBackup, "owner"), "receiver");
  play("restart\n wait 96\n expect-saved owner sender");
}

TEST_F(TransferTest, ABusyStoreRefusesAtOnceAndFinishesWhatItBegan) {
  restart();
  std::string answers;
  const auto note = [&](char name) {
    return [&, name](bool ok, auto...) { answers += {name, ok ? '+' : '-'}; };
  };
  store->sendSaveData(note('a'));
  store->sendSaveData(note('b'));
  store->sendSaveCan("key", "code", [&](MySqlLite::Withdrawal outcome) {
    note('c')(outcome == MySqlLite::Withdrawal::Done);
  });
  store->getSaveData("key", "code", note('d'));
  frames(10);
  // The calls b, c and d are turned away before a has its answer, and a still succeeds.
  EXPECT_EQ(answers, "b-c-d-a+");
}

TEST_F(TransferTest, TheClientReportsEachEndOfARequestOnce) {
  start();
  MyHTTP client("http://host");
  std::vector<std::string> results;
  const auto ask = [&] {
    return client._request("page", {},
                           [&](const rt::UrlVariables& result) { results.push_back(result.encode()); });
  };
  const std::optional<rt::HttpResponse> replies[] = {
      rt::HttpResponse{200, ""}, rt::HttpResponse{200, " as_stat=0&a=%26\n"}, rt::HttpResponse{500, "<html>"},
      rt::HttpResponse::failed(rt::HttpResponse::Failure::Security, ""), std::nullopt};
  for (const auto& reply : replies) {
    server = [&](const rt::HttpRequest&) { return reply; };
    EXPECT_TRUE(ask());
    EXPECT_FALSE(ask());
    // The silent request is still pending after 4900 and has ended after 200 more, so the time
    // limit lies between 4900 and 5100. The answered ones are finished by the first check.
    runFor(4900);
    EXPECT_EQ(client.is_setuzokuchu(), !reply);
    runFor(200);
  }
  // An HTTP status of 500 still counts as complete, but without a readable as_stat the result is
  // 1; 9 marks a transport failure and 8 a timeout.
  EXPECT_THAT(results,
              ::testing::ElementsAre("as_stat=1&http_stat=complete", "as_stat=0&http_stat=complete&a=%26",
                                     "as_stat=1&http_stat=complete", "as_stat=9&http_stat=error",
                                     "as_stat=8&http_stat=timeout"));
}

}  // namespace
}  // namespace tovra::test
