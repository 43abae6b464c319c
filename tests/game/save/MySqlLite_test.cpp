/*
 * Checks how a store writes its live values to SQLite rows and reads them again in the next run.
 * Tests change store->data, or call save, which also flushes, and then look at the table itself
 * through rowIn and sql, so that live and stored state are compared separately. The last tests
 * cover the generic statements of OneSQL, the copying of master tables and MyFile.
 */
#include "game/save/MyFile.h"
#include "game/save/StoreTest.h"

namespace tovra::test {
namespace {

using ::testing::HasSubstr;

TEST_F(StoreTest, KeepsValuesAcrossRuns) {
  restart();
  EXPECT_EQ(MySqlLite::getLocal("tovra"), store);
  EXPECT_TRUE(store->data.empty());
  store->data["steps"][2] = 5;
  save("it's", 3);
  EXPECT_EQ(store->data.get("steps").at(0), "") << "the flush fills the holes of the live array";
  play("expect-saved steps [,,5]\n expect-saved steps[2] 5\n expect-saved other none");
  EXPECT_THROW(play("expect-saved steps[2] 4"), drive::Failure);

  restart();
  EXPECT_EQ(store->data.get("it's"), "3");
  EXPECT_EQ(store->data.get("steps"), SaveValue::array({"", "", "5"}));
}

TEST_F(StoreTest, WritesOnlyWhatChanged) {
  restart();
  save("five", 5);
  restart();
  // The row now reads back as text and the live value is a number, yet the loose comparison finds
  // them equal and nothing is written.
  save("five", 5);
  std::ignore = store->data["only looked at"];
  store->flush();
  EXPECT_FALSE(store->oneSQL().backUpupdFlg);

  save("five", 6);
  EXPECT_TRUE(store->oneSQL().backUpupdFlg);
  EXPECT_EQ(rowIn(kDatabase, "five"), "6");
}

TEST_F(StoreTest, NullDeletesARowAndErasingDoesNot) {
  restart();
  save("nulled", 1);
  save("erased", 1);
  // Erasing takes a value from the live data alone, while null is the request to delete its row.
  store->data.erase("erased");
  save("nulled", nullptr);
  EXPECT_EQ(rowIn(kDatabase, "nulled"), "no row");
  EXPECT_EQ(rowIn(kDatabase, "erased"), "1");
  save("nulled", 1);
  EXPECT_EQ(rowIn(kDatabase, "nulled"), "1");
}

TEST_F(StoreTest, AnUnreadableRowReadsAsMissingAndCanBeWritten) {
  restart();
  sql(kDatabase, "INSERT INTO etc_data_tovra VALUES ('odd', NULL, 'XYZ')");
  restart();
  EXPECT_FALSE(store->data.get("odd").isSet());
  save("odd", 1);
  EXPECT_EQ(rowIn(kDatabase, "odd"), "1");
}

TEST_F(StoreTest, AFailedFlushRollsBackAndSwitchesTheStoreOff) {
  restart();
  save("a", "old");
  // The trigger refuses the key z alone, so the change to a must be undone with it as part of one
  // transaction.
  sql(kDatabase,
      "CREATE TRIGGER refuse BEFORE INSERT ON etc_data_tovra WHEN new.key = 'z' "
      "BEGIN SELECT RAISE(ABORT, '<no>'); END");
  store->data["a"] = "new";
  save("z", 1);
  EXPECT_THAT(panelText(),
              ::testing::AllOf(HasSubstr("SQLエラー"), HasSubstr("constraint failed"), HasSubstr("<no>")));

  sql(kDatabase, "DROP TRIGGER refuse");
  // The cause is gone, but the store stays off: this flush writes nothing, and the live value
  // remains ahead of its row.
  store->flush();
  EXPECT_EQ(rowIn(kDatabase, "a"), "old");
  EXPECT_EQ(store->data.get("a"), "new");
}

TEST_F(StoreTest, AFullDiskGetsItsOwnPanel) {
  config.freeSpace = 61'234'567;
  restart();
  // 100,000 characters need far more than three pages, so SQLite reports a full disk although the
  // configured free space is ample.
  store->oneSQL().execute("PRAGMA max_page_count = 3");
  save("large", std::string(100'000, 'x'));
  EXPECT_THAT(panelText(), HasSubstr("データの書き込みに失敗しました。"));
  EXPECT_THAT(panelText(), HasSubstr("61,234,567 byte"));
}

TEST_F(StoreTest, GenericStatementsBindEveryOutsideValue) {
  restart();
  OneSQL& database = store->oneSQL();
  const std::string attack = "#(SELECT 'spliced')#";
  database.execute("CREATE TABLE notes (id, text, time)");
  database.insertAction("notes", {{"id", "a"}, {"text", attack}, {"time", OneSQL::getTime()}});
  database.insertAction("notes", {{"id", "b"}});
  database.insertAction("notes", {{"id", "c"}});
  database.updateAction("notes", {{"text", attack}, {"time", OneSQL::getNow()}}, "id = ?", {"b"});
  database.deleteAction("notes", "id = ?", {"c"});

  database.selectAction("SELECT * FROM notes ORDER BY id");
  ASSERT_EQ(database.getResultLength(), 2);
  for (const char* time : {"[0-9]{10}", "[0-9-]{10} [0-9:]{8}"}) {
    const auto row = database.fetchRow();
    EXPECT_EQ(row->text("text"), attack);
    EXPECT_THAT(row->text("time"), ::testing::MatchesRegex(time));
  }
  EXPECT_FALSE(database.fetchRow());
  EXPECT_TRUE(database.backUpupdFlg);
}

TEST_F(StoreTest, CopiesTablesFromTheMaster) {
  sql("master", "CREATE TABLE scores (name)");
  sql("master", "CREATE INDEX by_name ON scores (name)");
  ship("tovraDB_Master.db", bytesOf("master"));
  // The second run finds the table and index already there and must neither fail on them nor add
  // more, which leaves two entries in the schema.
  for (int run = 0; run < 2; ++run) {
    start();
    EXPECT_TRUE(MySqlLite::getLocal("tovra", {"scores"})->oneSQL().writable());
  }
  EXPECT_EQ(sql(kDatabase, "SELECT name FROM sqlite_master WHERE tbl_name = 'scores'").size(), 2u);
}

TEST_F(StoreTest, MyFileGivesItsFirstValue) {
  start();
  const MyFile file("notes");
  EXPECT_EQ(file.read(), nullptr);
  EXPECT_TRUE(file.write_append("first\nline") && file.write_append("second"));
  EXPECT_EQ(file.read(), "first\nline");
  // The appended value does not show, as read gives the first; write_new replaces what was there.
  EXPECT_TRUE(file.write_new(true));
  EXPECT_EQ(file.read(), true);
  file._delete();
  EXPECT_FALSE(file.exists());
}

}  // namespace
}  // namespace tovra::test
