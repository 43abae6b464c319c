// The save store's back end: the database with its backup and master, and the way back when it is damaged.
// What it cannot mend it puts on a full-screen panel, and then does nothing more until the app restarts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/storage/Database.h"

namespace tovra {

class SaveErrorPanel;

class OneSQL {
 public:
  /// The panels show these numbers.
  enum class ErrorState { Usable = 0, ReadFailed = 1, WriteFailed = 2, MasterFailed = 3, PanelShown = 4 };
  static constexpr std::int64_t kRequiredFreeBytes = 50'000'000;

  /// An expression that the database works out. Only the back end can make one, so no text from outside
  /// ever becomes SQL.
  class Expression {
    friend class OneSQL;
    explicit Expression(const char* sql) : sql_(sql) {}
    const char* sql_;
  };
  using Parameters = std::vector<rt::SqlValue>;
  using Columns = std::vector<std::pair<std::string, std::variant<rt::SqlValue, Expression>>>;

  /// Opens the back end, or gives the one that is open whatever its prefix. The rest is as for
  /// `MySqlLite::getLocal`.
  static std::shared_ptr<OneSQL> getInstance(const std::string& appPrefix,
                                             const std::vector<std::string>& copyTables = {},
                                             const std::string& SD_PATH = "");
  ~OneSQL();

  /// Paths: the save's folder, the live save, a received one before it is installed, the backup and the
  /// shipped master.
  const std::string folder, dbFile, dbFileTmp, dbFileBackup, dbMster;
  /// The table that makes a database a save of this app, and the statement that makes it if it is missing.
  const std::string saveTable, createSaveTable;

  ErrorState openErrFlg() const { return openErrFlg_; }
  bool writable() const { return openErrFlg_ == ErrorState::Usable && connIns; }
  std::int64_t getDBSize() const;
  std::int64_t getSpaceSIze() const;

  void _open();
  void _close();

  /// Refreshes the backup if anything was written since the last copy.
  void backupEXE();
  /// Copies in any case, and says whether the backup is now the database. A damaged one is never copied.
  [[nodiscard]] bool refreshBackup();
  /// Whether the file is an undamaged save.
  bool holdsSave(const std::string& path) const;
  /// Closes the connections and puts that file in the database's place; on failure the database is as it was.
  [[nodiscard]] bool replaceDatabase(const std::string& path);
  void tmoFileDelete() const;

  /// Runs `work` as one transaction, or within the one under way. A failure rolls back and shows the panel.
  bool transact(const std::function<void(rt::Database&)>& work);

  /// One statement on the read, write or master connection. Its rows are then fetched one by one.
  void selectAction(const std::string& sql, const Parameters& param = {});
  void execute(const std::string& sql, const Parameters& param = {});
  void selectActionMaster(const std::string& sql, const Parameters& param = {});
  std::optional<rt::SqlRow> fetchRow();
  int getResultLength() const;

  /// Every value is bound. `where` is SQL, with a "?" for each of `whereParam`.
  void insertAction(const std::string& table, const Columns& data);
  void updateAction(const std::string& table, const Columns& data, const std::string& where,
                    const Parameters& whereParam = {});
  void deleteAction(const std::string& table, const std::string& where, const Parameters& whereParam = {});
  static Expression getNow() { return Expression("datetime('now', 'localtime')"); }
  static Expression getTime() { return Expression("strftime('%s', 'now')"); }

  /// Marks the backup as behind the database.
  bool backUpupdFlg = false;

 private:
  OneSQL(const std::string& appPrefix, const std::vector<std::string>& copyTables,
         const std::string& SD_PATH);

  /// True if it is the database's own content that keeps it from opening.
  bool openConnections();
  void closeConnections();
  bool restoreBackup();
  void copyTableSchema(const std::string& table);
  void run(std::optional<rt::Database>& connection, const std::string& sql, const Parameters& param);
  void write(const std::string& sql, const Parameters& param);
  static std::string placeholder(const Columns::value_type& column, Parameters& bound);

  void showOpenFailure();
  void showSqlError(const rt::SqlError& error);
  void disp_err_pop(const std::string& errMSG, const std::string& btnMsg = "",
                    std::function<void()> func = {});

  std::optional<rt::Database> connIns, conn, connMaster;
  rt::SqlRows result_;
  std::size_t fetchCnt_ = 0;
  ErrorState openErrFlg_ = ErrorState::Usable;
  bool autoRekabari_ = false;  ///< the silent recovery has had its one try
  std::shared_ptr<SaveErrorPanel> panel_;
};

}  // namespace tovra
