// The driver is killed just before each operation that changes a file of the save folder (see
// support/FileFault.cpp), while it starts for the first time, saves and copies the backup after clears
// made by play, and puts a damaged save back from the backup. After each kill, every row of both files
// must be what the last write left or what the interrupted one was writing: never an older state, and
// never a damaged or missing file where a save had been.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/save/MySqlLite.h"
#include "game/save/OneSQL.h"
#include "runtime/storage/Database.h"
#include "runtime/storage/Files.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace tovra {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kDatabase[] = "tovraDB.db";
constexpr char kBackup[] = "tovraDB_BACKUP.db";

/// What a file holds: every row of the store, by key, as its type and value.
struct Stored {
  enum class Kind { Missing, Blank, Damaged, Save };
  Kind kind = Kind::Missing;
  std::map<std::string, std::string> rows;
  bool operator==(const Stored&) const = default;
};

/// Only for a file without a journal, since the one connection is read-only.
Stored read(const std::string& path) {
  if (!fs::exists(path)) return {};
  try {
    rt::Database file(path, rt::Database::Mode::ReadOnly);
    if (file.execute("PRAGMA integrity_check").at(0).text("integrity_check") != "ok")
      return {Stored::Kind::Damaged};
    if (file.execute("SELECT name FROM sqlite_master").empty()) return {Stored::Kind::Blank};
    Stored stored{Stored::Kind::Save};
    for (const auto& row : file.execute("SELECT key, type, value FROM etc_data_tovra"))
      stored.rows[row.text("key")] = row.text("type") + " " + row.text("value");
    return stored;
  } catch (const rt::SqlError&) {
    return {Stored::Kind::Damaged};
  }
}

std::string describe(const Stored& stored, const Stored& before) {
  switch (stored.kind) {
    case Stored::Kind::Missing:
      return "no file";
    case Stored::Kind::Blank:
      return "a database without the table";
    case Stored::Kind::Damaged:
      return "a damaged file";
    case Stored::Kind::Save:
      break;
  }
  std::string text = std::to_string(stored.rows.size()) + " rows; against the last state:";
  for (const auto& [key, value] : stored.rows) {
    const auto earlier = before.rows.find(key);
    if (earlier == before.rows.end()) text += " +" + key;
    if (earlier != before.rows.end() && earlier->second != value) text += " ~" + key;
  }
  for (const auto& [key, value] : before.rows) {
    if (!stored.rows.contains(key)) text += " -" + key;
  }
  return text;
}

/// The states that one file goes through, in order.
class History {
 public:
  History(std::string name, std::vector<Stored> earlier)
      : name_(std::move(name)), states_(std::move(earlier)) {}

  void expectNext(const Stored& now, const std::string& when) {
    const Stored& last = states_.back();
    if (now == last) return;
    const bool hadSave =
        std::ranges::any_of(states_, [](const Stored& state) { return state.kind == Stored::Kind::Save; });
    if (contains(now)) {
      ADD_FAILURE() << name_ << " went back to an earlier state " << when << ": " << describe(now, last);
    } else if (now.kind == Stored::Kind::Damaged || (now.kind != Stored::Kind::Save && hadSave)) {
      ADD_FAILURE() << name_ << " lost its save " << when << ": " << describe(now, last);
    } else {
      states_.push_back(now);
    }
  }
  std::size_t states() const { return states_.size(); }
  bool contains(const Stored& state) const { return std::ranges::find(states_, state) != states_.end(); }

 private:
  std::string name_;
  std::vector<Stored> states_;
};

/// How a run begins: the save folder, and what the driver does on it.
struct Course {
  const char* name;
  enum class Folder { Empty, Played, DamagedOlder } folder;
  std::string script;
};

std::string walkthrough(const std::string& name) { return std::string(TOVRA_WALKTHROUGHS) + "/" + name; }

class KillTest : public test::GameTest {
 protected:
  std::string path(const std::string& name) const { return scripts.path() + "/" + name; }

  /// Status -1 if the driver was killed.
  int drive(const std::string& script, long killAt, const std::string& log = "/dev/null") {
    const std::string options =
        std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") + std::string(":") : "";
    test::Process driver("env FILE_FAULT_FOLDER='" + config.storageDir +
                         "' FILE_FAULT_AT=" + std::to_string(killAt) + " FILE_FAULT_LOG='" + log +
                         "' LD_PRELOAD=" + test::program("tovra_file_fault.so") + " ASAN_OPTIONS='" +
                         options + "verify_asan_link_order=0' " + test::program("tovra-drive") +
                         " --save-dir '" + config.storageDir + "' '" + script + "'");
    const int status = driver.wait();
    output = driver.output();
    return status;
  }

  void lay(Course::Folder folder) {
    fs::remove_all(config.storageDir);
    if (folder == Course::Folder::Empty) {
      fs::create_directory(config.storageDir);
      return;
    }
    fs::copy(path("played"), config.storageDir);
    if (folder == Course::Folder::DamagedOlder) {
      std::fstream database(savePath(kDatabase), std::ios::in | std::ios::out | std::ios::binary);
      database.seekp(4096);
      database << std::string(4096, 'x');
      database.close();
      fs::last_write_time(savePath(kDatabase), fs::last_write_time(savePath(kBackup)) - 1s);
    }
  }

  /// The backup as the driver left it, and the database once the store has opened it as the game would.
  std::pair<Stored, Stored> reopen(const std::string& when) {
    Stored backup = read(savePath(kBackup));
    start();
    {
      const auto store = MySqlLite::getLocal("tovra");
      EXPECT_EQ(static_cast<int>(store->oneSQL().openErrFlg()), 0) << "a panel " << when;
    }
    stop();
    return {read(savePath(kDatabase)), std::move(backup)};
  }

  /// Clears the first three stages by play, as their walkthroughs do, into the folder that `lay` copies.
  void playThreeStages() {
    const std::string save = std::exchange(config.storageDir, path("played"));
    fs::create_directory(config.storageDir);
    const std::string script = path("play.txt");
    ASSERT_TRUE(rt::files::write(
        script, "tap button_start\n until GameScene\n include " + walkthrough("01_tutorial.txt") +
                    "\n tap button_stageSelect\n pin 2\n include " + walkthrough("02_doll.txt") +
                    "\n tap button_stageSelect\n pin 3\n include " + walkthrough("03_charm.txt") +
                    "\n tap button_stageSelect\n wait 48\n"));
    ASSERT_EQ(drive(script, 0), 0) << output;
    const Stored played = read(savePath(kDatabase));
    ASSERT_EQ(played.kind, Stored::Kind::Save);
    EXPECT_TRUE(played.rows.at("stageStats").starts_with("A \n5\n5\n4\n")) << played.rows.at("stageStats");
    EXPECT_EQ(read(savePath(kBackup)), played);
    config.storageDir = save;
  }

  /// A kill leaves what the system had been told, but a power cut can lose a rename that the folder was
  /// not synced after.
  void expectFolderSyncedAfterEachRename(const std::string& log) {
    const std::string sync = "sync " + fs::path(config.storageDir).filename().string();
    std::istringstream lines(log);
    for (std::string line, next; std::getline(lines, line);) {
      if (line.find(" rename ") == std::string::npos) continue;
      std::getline(lines, next);
      EXPECT_EQ(next.substr(next.find(' ') + 1), sync) << "after " << line;
    }
  }

  void killThroughout(const Course& course) {
    SCOPED_TRACE(course.name);
    const std::string script = path(std::string(course.name) + ".txt");
    ASSERT_TRUE(rt::files::write(script, course.script));

    lay(course.folder);
    const Stored databaseBefore = read(savePath(kDatabase)), backupBefore = read(savePath(kBackup));
    std::vector<Stored> older{databaseBefore};
    // Going back to the backup is lost play, unless the database was damaged.
    if (course.folder != Course::Folder::DamagedOlder && backupBefore != databaseBefore)
      older.insert(older.begin(), backupBefore);
    History database(kDatabase, older), backup(kBackup, {backupBefore});

    const std::string log = path(std::string(course.name) + ".log");
    ASSERT_EQ(drive(script, 0, log), 0) << output;
    const std::string operationsLog = rt::files::read(log).value_or("");
    const auto operations = std::ranges::count(operationsLog, '\n');
    ASSERT_GT(operations, 5) << "the file operations were not seen";
    expectFolderSyncedAfterEachRename(operationsLog);
    const auto [databaseAfter, backupAfter] = reopen("after a whole run");

    for (long killAt = 1; killAt <= operations && !HasFailure(); ++killAt) {
      const std::string when = "when killed before operation " + std::to_string(killAt) + " of " +
                               std::to_string(operations) + " (" + course.name + ")";
      lay(course.folder);
      ASSERT_EQ(drive(script, killAt), -1) << output;
      const auto [databaseNow, backupNow] = reopen(when);
      database.expectNext(databaseNow, when);
      backup.expectNext(backupNow, when);
      if (backupNow.kind == Stored::Kind::Save && !database.contains(backupNow))
        ADD_FAILURE() << "the backup holds what the database never did " << when;
    }
    database.expectNext(databaseAfter, "at the end");
    backup.expectNext(backupAfter, "at the end");
    EXPECT_GT(database.states() + backup.states(), 2) << "nothing was written";
    if (course.folder == Course::Folder::DamagedOlder) {
      EXPECT_EQ(databaseAfter, backupBefore) << "the backup was not put back";
    }
  }

  rt::TempFolder scripts;
  std::string output;
};

TEST_F(KillTest, AFirstRun) {
  killThroughout({"first-run", Course::Folder::Empty, "until TitleScene 200\n wait 24\n"});
}

TEST_F(KillTest, ASaveAndABackupCopyAfterClearsMadeByPlay) {
  ASSERT_NO_FATAL_FAILURE(playThreeStages());
  // Stage 4 starts, which saves twice, and the way back to the map copies the backup.
  killThroughout({"save-and-backup", Course::Folder::Played, "puzzle 4\n leave\n"});
}

TEST_F(KillTest, ASilentRestore) {
  ASSERT_NO_FATAL_FAILURE(playThreeStages());
  killThroughout({"silent-restore", Course::Folder::DamagedOlder, "until TitleScene 200\n wait 24\n"});
}

}  // namespace
}  // namespace tovra
