/*
 * Checks Base64, file copies, delayed text loading and the SQLite wrapper, with much of the weight
 * on what remains after something goes wrong: the old file, the committed rows, the kind of error.
 * The tests write their files under paths from savePath(), and each database test opens its own
 * there.
 */
#include "runtime/storage/Storage.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "runtime/storage/Base64.h"
#include "runtime/storage/Database.h"
#include "runtime/storage/Files.h"
#include "support/AppTest.h"

namespace rt {
namespace {

using namespace std::string_literals;
using StorageTest = tovra::test::AppTest;

// Catches the SqlError so that its details can be checked, and gives nothing if the action
// succeeds; other exceptions pass through.
std::optional<SqlError> errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const SqlError& error) {
    return error;
  }
  return std::nullopt;
}

TEST(Base64, RoundTripsAndRefusesWhatIsNotBase64) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\0\xFB\xFF"s, "APv/"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64::encode(bytes), text);
    EXPECT_EQ(base64::decode(text), bytes);
  }
  // Line breaks and missing padding are accepted. Refused are a foreign character, data after
  // padding, and a single character left over, whose 6 bits make no byte.
  EXPECT_EQ(base64::decode("Zm9v\r\nYg"), "foob");
  for (const char* text : {"Zm9v!", "Zg==Zg==", "Zm9vY"})
    EXPECT_EQ(base64::decode(text), std::nullopt) << text;
}

TEST_F(StorageTest, AFailedCopyLeavesTheOldFile) {
  const std::string live = savePath("live"), backup = savePath("backup");
  ASSERT_TRUE(files::write(live, "a\0b"s));
  ASSERT_TRUE(files::write(backup, "a longer old one"));
  // 3 bytes replace 16, so nothing of the longer old content may remain.
  ASSERT_TRUE(files::copy(live, backup));
  EXPECT_EQ(files::read(backup), "a\0b"s);

  EXPECT_FALSE(files::copy(savePath("absent"), backup));
  EXPECT_FALSE(files::copy(config.storageDir, backup));
  ASSERT_TRUE(files::write(live, "new"));
  // Writes to /dev/full fail as on a full disk. The copy goes through the .part file, so it breaks
  // there and backup keeps its content.
  std::filesystem::create_symlink("/dev/full", backup + ".part");
  EXPECT_FALSE(files::copy(live, backup));
  EXPECT_EQ(files::read(backup), "a\0b"s);
  EXPECT_FALSE(files::exists(backup + ".part"));
}

TEST_F(StorageTest, ShippedTextArrivesLaterUnlessCancelled) {
  ship("textfile/a.txt", "\xEF\xBB\xBFあ\n");
  start("");
  std::vector<std::optional<std::string>> loaded;
  const auto keep = [&](std::optional<std::string> text) { loaded.push_back(text); };
  const auto found = app().storage().loadText("textfile/a.txt", keep);
  const auto absent = app().storage().loadText("textfile/b.txt", keep);
  // Resetting the handle cancels the load, so this text arrives once in all; found and absent keep
  // their handles to stay subscribed.
  app().storage().loadText("textfile/a.txt", keep).reset();
  EXPECT_TRUE(loaded.empty());
  frames();
  EXPECT_THAT(loaded, ::testing::ElementsAre("あ\n", std::nullopt));
  EXPECT_THAT(missingAssets, ::testing::ElementsAre("missing file textfile/b.txt"));
}

TEST_F(StorageTest, ACopyOfTheFileHoldsWhatWasCommitted) {
  Database database(savePath("a.db"), Database::Mode::Create);
  database.execute("CREATE TABLE t (k TEXT PRIMARY KEY, v)");
  Statement insert = database.prepare("INSERT INTO t VALUES (:k, :v)");
  database.begin();
  insert.bind(":k", "it's; --").bind(":v", "あ\0b"s).run();
  // The duplicate key fails this one statement, and the transaction goes on.
  EXPECT_THROW(insert.bind(":k", "it's; --").run(), SqlError);
  insert.bind(0, "whole").bind(1, std::int64_t{1} << 40).run();
  // v is not bound this time and must be stored as null, not as the number from the run before.
  insert.bind(0, "unbound").run();
  database.commit();
  database.begin();
  insert.bind(0, "undone").run();
  database.rollback();
  // No transaction is open any more, and a second rollback must not throw.
  database.rollback();

  // The database is still open here, so the committed rows must already be in the file itself.
  ASSERT_TRUE(files::copy(savePath("a.db"), savePath("b.db")));
  Database copy(savePath("b.db"), Database::Mode::ReadOnly);
  const SqlRows rows = copy.execute("SELECT * FROM t WHERE k <> ? ORDER BY rowid", {""});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].text("v"), "あ\0b"s);
  EXPECT_EQ(rows[1]["v"], SqlValue(std::int64_t{1} << 40));
  EXPECT_EQ(rows[2]["v"], SqlValue());
  EXPECT_THROW(copy.execute("DELETE FROM t"), SqlError);
}

TEST_F(StorageTest, ABadDatabaseFailsWhenOpenedAndAFullOneSaysSo) {
  ASSERT_TRUE(files::write(savePath("junk.db"), std::string(2000, 'x')));
  EXPECT_THROW(Database(savePath("junk.db"), Database::Mode::Create), SqlError);
  EXPECT_THROW(Database(savePath("absent.db"), Database::Mode::ReadOnly), SqlError);

  Database database(savePath("a.db"), Database::Mode::Create);
  // A single page leaves no room for a table, so creating one fails like a full disk. Reading a
  // missing table is an SqlError too, but no disk failure.
  database.execute("PRAGMA max_page_count = 1");
  EXPECT_TRUE(errorOf([&] { database.execute("CREATE TABLE t (v)"); }).value().isDiskFailure());
  EXPECT_FALSE(errorOf([&] { database.execute("SELECT * FROM absent"); }).value().isDiskFailure());
}

}  // namespace
}  // namespace rt
