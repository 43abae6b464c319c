// The save store: every value that outlives a run, by save key, in one table of an SQLite file.
// Callers change `data` in place and then `flush`. Failures show on the store's own panel, never to callers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/save/SaveValue.h"

namespace rt {
class Database;
}

namespace tovra {

class OneSQL;
class SaveTransfer;

class MySqlLite {
 public:
  using SendCallback = std::function<void(bool ok, const std::string& savekey, const std::string& rand_id)>;
  using ResultCallback = std::function<void(bool ok)>;
  /// Unanswered: no portal replied as one, so the sent save may still wait there.
  enum class Withdrawal { Done, Refused, Unanswered };
  using WithdrawCallback = std::function<void(Withdrawal outcome)>;

  /// Opens the store of that prefix, or gives the one that is open. It closes with its last holder.
  /// `copyTables` are created, empty, after their namesakes in the master database. On Android, `SD_PATH`
  /// names a folder on external storage to keep the save in.
  static std::shared_ptr<MySqlLite> getLocal(const std::string& appPrefix,
                                             const std::vector<std::string>& copyTables = {},
                                             const std::string& SD_PATH = "");
  /// The first open store, or null.
  static MySqlLite* getInstance();
  ~MySqlLite();

  SaveData data;
  /// A received save has been installed: nothing more is written until the app restarts.
  bool torikomiSaikidou = false;

  /// Writes the keys that changed, in one transaction.
  void flush();
  /// Copies the database over its backup if anything was written since the last copy.
  void backupEXE();

  /// The save transfer. Each operation calls back exactly once; one that is refused because another is
  /// under way does so at once, with a failure.
  void sendSaveData(SendCallback res_func);
  void sendSaveCan(const std::string& savekey, const std::string& rand_id, WithdrawCallback res_func);
  void getSaveData(const std::string& savekey, const std::string& rand_id, ResultCallback res_func);

  /// The back end: files, connections and plain SQL.
  OneSQL& oneSQL() { return *oneSQL_; }

 private:
  MySqlLite(const std::string& appPrefix, std::shared_ptr<OneSQL> oneSQL);
  void load();
  /// False if the row already holds the value.
  bool writeRow(rt::Database& database, const std::string& key, SaveValue& value);
  SaveTransfer& transfer();

  std::shared_ptr<OneSQL> oneSQL_;
  std::string table_;
  SaveData dataLast_;  ///< each value as last loaded or written
  std::unique_ptr<SaveTransfer> transfer_;
};

}  // namespace tovra
