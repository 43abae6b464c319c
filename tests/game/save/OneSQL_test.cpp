/*
 * Damages, removes, locks or ages the save database and its backup, and checks what the next start
 * makes of them. Most often playAndQuit leaves both files holding progress 7, a test alters them
 * on disk, and restart opens the store again. The file times decide the course: a backup as recent
 * as the damaged database is restored silently, and an older one is offered on a panel with a
 * button. Other tests cover the conditions for making a copy, the free space and the master data.
 */
#include <fstream>

#include "game/save/StoreTest.h"
#include "game/shell/Main.h"

namespace tovra::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

class RecoveryTest : public StoreTest {
 protected:
  /// Leaves a closed save and its backup, both holding "progress".
  void playAndQuit() {
    restart();
    save("progress", 7);
    store->backupEXE();
    store.reset();
  }

  void makeDatabaseNewer(std::chrono::seconds by) {
    // The time is set relative to the backup, so 0s makes both equally old and a negative value
    // makes the database the older one.
    fs::last_write_time(savePath(kDatabase), fs::last_write_time(savePath(kBackup)) + by);
  }

  /// Every way in which the file may be spoilt, by name.
  std::map<std::string, std::string> spoiltFiles() {
    // The truncated file ends 100 bytes into its second page, and the bad last page leaves the
    // header whole, so a look at the header is not enough to notice the damage.
    constexpr int kPage = 4096;
    const std::string good = bytesOf(kDatabase);
    sql("foreign", "CREATE TABLE recipes (name)");
    sql("namesake", "CREATE TABLE etc_data_tovra (other)");
    return {{"garbage", std::string(9000, 'x')},
            {"emptied", ""},
            {"truncated", good.substr(0, kPage + 100)},
            {"bad last page", good.substr(0, good.size() - kPage) + std::string(kPage, '\xff')},
            {"foreign", bytesOf("foreign")},
            {"other columns", bytesOf("namesake")}};
  }
};

TEST_F(RecoveryTest, CopiesTheDatabaseOnlyAfterAWrite) {
  restart();
  EXPECT_TRUE(rt::files::exists(savePath(kBackup)));
  save("progress", 1);
  blockCopiesOver(kBackup);
  // A copy that fails here raises no panel and stays due: the next call makes it without another
  // write.
  store->backupEXE();
  EXPECT_EQ(panelText(), "");
  allowCopiesOver(kBackup);
  store->backupEXE();
  EXPECT_EQ(rowIn(kBackup, "progress"), "1");

  fs::remove(savePath(kBackup));
  // Nothing was written since the last copy, so the missing backup is not made again.
  store->backupEXE();
  EXPECT_FALSE(rt::files::exists(savePath(kBackup)));
}

TEST_F(RecoveryTest, AnUpToDateBackupComesBackWithoutAWord) {
  playAndQuit();
  for (const auto& [name, bytes] : spoiltFiles()) {
    SCOPED_TRACE(name);
    overwrite(kDatabase, bytes);
    makeDatabaseNewer(0s);
    restart();
    EXPECT_EQ(panelText(), "");
    EXPECT_EQ(store->data.get("progress").toInt(), 7);
    save("later", name);
    EXPECT_EQ(rowIn(kDatabase, "later"), name) << "the connections are on the restored file";
    store.reset();
  }
}

TEST_F(RecoveryTest, AVanishedDatabaseIsNoFirstRun) {
  playAndQuit();
  fs::remove(savePath(kDatabase));
  restart();
  EXPECT_EQ(store->data.get("progress").toInt(), 7);
}

TEST_F(RecoveryTest, AnOlderBackupIsOfferedAndLeftWhole) {
  playAndQuit();
  const std::string backup = bytesOf(kBackup);
  for (const auto& [name, bytes] : spoiltFiles()) {
    SCOPED_TRACE(name);
    overwrite(kDatabase, bytes);
    makeDatabaseNewer(60s);
    restart();
    EXPECT_THAT(panelText(), HasSubstr("セーブデータの読み込みに失敗しました。"));
    // While the panel is up, neither a save nor a backup may touch the files, or the backup on
    // offer could be lost.
    save("progress", 0);
    store->backupEXE();
    EXPECT_EQ(bytesOf(kDatabase), bytes);
    EXPECT_EQ(bytesOf(kBackup), backup);

    play("tap button_action\n expect-text 復旧に成功しました\n expect !button_action");
    restart();
    EXPECT_EQ(store->data.get("progress").toInt(), 7);
    store.reset();
  }
}

TEST_F(RecoveryTest, ADamagedOrMissingBackupIsNotUsed) {
  playAndQuit();
  overwrite(kDatabase, std::string(500, 'd'));
  overwrite(kBackup, std::string(500, 'b'));
  // Equal times would allow a silent restore, so what rules it out is the damage to the backup
  // itself.
  makeDatabaseNewer(0s);
  restart();
  play("tap button_action\n expect-text 復旧できませんでした");
  EXPECT_EQ(bytesOf(kDatabase), std::string(500, 'd'));

  fs::remove(savePath(kBackup));
  restart();
  play("expect-text セーブデータの読み込みに失敗しました\n expect !button_action");
  EXPECT_EQ(bytesOf(kBackup), "no file");
}

TEST_F(RecoveryTest, AGoodDatabaseThatIsOutOfReachIsNotReplaced) {
  playAndQuit();
  restart();
  save("progress", 8);
  store.reset();
  makeDatabaseNewer(-60s);  // as after a copy of the folder
  {
    rt::Database otherProgram(savePath(kDatabase), rt::Database::Mode::Create);
    // The lock lasts until otherProgram leaves the block. The database holds 8 and the backup 7,
    // so taking the lock for damage would lose progress.
    otherProgram.execute("BEGIN EXCLUSIVE");
    restart();
    EXPECT_THAT(panelText(), HasSubstr("セーブデータの読み込みに失敗しました。"));
  }
  restart();
  EXPECT_EQ(store->data.get("progress").toInt(), 8);
}

TEST_F(RecoveryTest, AnEmptiedBackupIsNotUsed) {
  playAndQuit();
  overwrite(kDatabase, "damage");
  // SQLite opens an empty file as a valid database without tables, so a backup has to be judged by
  // its contents.
  overwrite(kBackup, "");
  makeDatabaseNewer(-60s);
  restart();
  play("tap button_action\n expect-text 復旧できませんでした");
  EXPECT_EQ(bytesOf(kDatabase), "damage");
}

TEST_F(RecoveryTest, OnlyAndroidKeepsItsSaveOnACard) {
  for (const rt::Profile profile : {rt::Profile::Ios, rt::Profile::Android}) {
    config.device = rt::DeviceInfo::of(profile);
    start();
    fs::create_directory(savePath("card"));
    MySqlLite::getLocal("tovra", {}, savePath("card"));
    for (const std::string file : {kDatabase, kBackup}) {
      EXPECT_EQ(fs::exists(savePath("card/" + file)), profile == rt::Profile::Android);
    }
  }
}

TEST_F(RecoveryTest, DamageDuringPlayNeverReachesTheBackup) {
  playAndQuit();
  restart();
  save("progress", 8);
  // This overwrites the file under the open store. The save of 8 has made a copy due, which must
  // not happen if the backup is to keep 7.
  std::ofstream(savePath(kDatabase)) << "damage";
  store->backupEXE();
  EXPECT_EQ(rowIn(kBackup, "progress"), "7");
}

TEST_F(RecoveryTest, ACopyReplacesAFileAndNeverRewritesIt) {
  playAndQuit();
  // Both names share one file, so writing into the backup would change the old one too. That it
  // still reads 7 shows that a new file was put in place.
  fs::create_hard_link(savePath(kBackup), savePath("old backup"));
  restart();
  save("progress", 8);
  store->backupEXE();
  EXPECT_EQ(rowIn(kBackup, "progress"), "8");
  EXPECT_EQ(rowIn("old backup", "progress"), "7");
}

TEST_F(RecoveryTest, NeedsFiftyMegabytes) {
  // The limit is inclusive: 50,000,000 bytes suffice, and one byte less stops the store before it
  // creates a file.
  config.freeSpace = 49'999'999;
  restart();
  EXPECT_THAT(panelText(), HasSubstr("残容量：49,999,999 byte"));
  save("progress", 1);
  EXPECT_EQ(bytesOf(kDatabase), "no file");

  config.freeSpace = 50'000'000;
  restart();
  EXPECT_EQ(panelText(), "");
}

TEST_F(RecoveryTest, OnlyAPhoneNeedsItsMaster) {
  config.device = rt::DeviceInfo::of(rt::Profile::Android);
  restart();
  EXPECT_EQ(panelText(), "");

  ship("tovraDB_Master.db", std::string(500, 'x'));
  restart();
  EXPECT_THAT(panelText(), HasSubstr("エラーコード：3　マスターデータの読み込みに失敗しました。"));

  unship("tovraDB_Master.db");
  restart();
  EXPECT_THAT(panelText(), HasSubstr("マスターデータが存在しません"));

  config.device = rt::DeviceInfo::of(rt::Profile::Desktop);
  restart();
  EXPECT_EQ(panelText(), "");
}

TEST_F(RecoveryTest, ThePanelStaysAboveTheGame) {
  config.freeSpace = 0;
  launch();
  const auto panel = game().children().at(1);  // above the hidden static interstitial
  frames(120);
  EXPECT_EQ(game().children().back(), panel);
  EXPECT_THAT(play("texts SaveErrorPanel"), HasSubstr("空き容量が不足しています。"));
}

}  // namespace
}  // namespace tovra::test
