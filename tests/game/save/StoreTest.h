// The fixture for tests of the save store alone, without the rest of the game.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "game/save/MySqlLite.h"
#include "game/save/OneSQL.h"
#include "runtime/storage/Files.h"
#include "runtime/text/TextField.h"
#include "support/GameTest.h"

namespace tovra::test {

class StoreTest : public GameTest {
 protected:
  static constexpr char kDatabase[] = "tovraDB.db";
  static constexpr char kBackup[] = "tovraDB_BACKUP.db";
  static constexpr char kTemporary[] = "tovraDB.dbtmp";

  /// Starts the app afresh on the same save folder.
  void restart() {
    store.reset();
    start();
    store = MySqlLite::getLocal("tovra");
  }

  void save(const std::string& key, SaveValue value) {
    store->data[key] = std::move(value);
    store->flush();
  }

  rt::SqlRows sql(const std::string& file, const std::string& statement) {
    return rt::Database(savePath(file), rt::Database::Mode::Create).execute(statement);
  }

  /// What a file holds under that key, or "no row".
  std::string rowIn(const std::string& file, const std::string& key) {
    const auto rows = sql(file, "SELECT value FROM etc_data_tovra WHERE key = '" + key + "'");
    return rows.empty() ? "no row" : rows[0].text("value");
  }

  std::string bytesOf(const std::string& file) { return rt::files::read(savePath(file)).value_or("no file"); }
  void overwrite(const std::string& file, std::string_view bytes) {
    ASSERT_TRUE(rt::files::write(savePath(file), bytes));
  }

  /// A folder in the place of the draft makes every copy over that file fail.
  void blockCopiesOver(const std::string& file) {
    std::filesystem::create_directory(savePath(file + ".part"));
  }
  void allowCopiesOver(const std::string& file) { std::filesystem::remove(savePath(file + ".part")); }

  /// "" while no panel is shown.
  std::string panelText() { return play("texts"); }

  std::shared_ptr<MySqlLite> store;
};

}  // namespace tovra::test
