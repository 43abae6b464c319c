#include "game/save/ReceivedSave.h"

#include <string_view>

#include "runtime/storage/Files.h"

namespace tovra::received {
namespace {

using Mode = rt::Database::Mode;

/// A database with a write-ahead log is never what a save of this game is, and reading one would leave files
/// beside it.
bool hasRollbackHeader(std::string_view bytes) {
  constexpr std::string_view kMagic("SQLite format 3\0", 16);
  constexpr std::size_t kWriteVersion = 18, kReadVersion = 19;
  constexpr char kRollback = 1;
  return bytes.size() > kReadVersion && bytes.starts_with(kMagic) && bytes[kWriteVersion] == kRollback &&
         bytes[kReadVersion] == kRollback;
}

/// The table, and what SQLite makes for its primary key: no view, no trigger, no index of anyone's making.
bool holdsTheTableAlone(rt::Database& database, const std::string& table) {
  for (const rt::SqlRow& entry : database.execute("SELECT type, name, tbl_name, sql FROM sqlite_schema")) {
    const bool isTable = entry.text("type") == "table" && entry.text("name") == table;
    const bool isKeyIndex = entry.text("type") == "index" && entry.text("tbl_name") == table &&
                            std::holds_alternative<std::monostate>(entry["sql"]);
    if (!isTable && !isKeyIndex) return false;
  }
  const auto kind =
      database.execute("SELECT type FROM pragma_table_list WHERE schema = 'main' AND name = ?", {table});
  if (kind.size() != 1 || kind[0].text("type") != "table") return false;

  std::string columns;
  for (const rt::SqlRow& column :
       database.execute("SELECT name, hidden FROM pragma_table_xinfo(?)", {table})) {
    if (column.text("hidden") != "0") return false;
    columns += column.text("name") + " ";
  }
  return columns == "key value type ";
}

}  // namespace

std::optional<rt::SqlRows> rowsOf(const std::string& bytes, const std::string& scratch,
                                  const std::string& table) {
  if (bytes.size() > kLargestSave || !hasRollbackHeader(bytes)) return std::nullopt;
  // A journal left by an earlier scratch file would be taken for this one's.
  if (!rt::files::remove(scratch + "-journal") || !rt::files::write(scratch, bytes)) return std::nullopt;
  try {
    rt::Database database(scratch, Mode::ReadOnly);
    database.execute("PRAGMA trusted_schema = OFF");
    const auto verdict = database.execute("PRAGMA integrity_check(1)");
    if (verdict.empty() || verdict[0].text("integrity_check") != "ok") return std::nullopt;
    if (!holdsTheTableAlone(database, table)) return std::nullopt;
    return database.execute("SELECT key, value, type FROM " + table);
  } catch (const rt::SqlError&) {
    return std::nullopt;
  }
}

bool rewrite(const std::string& path, const std::string& createTable, const std::string& table,
             const rt::SqlRows& rows) {
  if (!rt::files::remove(path) || !rt::files::remove(path + "-journal")) return false;
  try {
    rt::Database fresh(path, Mode::Create);
    // A draft, which is copied whole when it is installed.
    fresh.execute("PRAGMA synchronous = OFF");
    fresh.begin();
    fresh.execute(createTable);
    rt::Statement insert = fresh.prepare("INSERT INTO " + table + " (key, value, type) VALUES (?, ?, ?)");
    for (const rt::SqlRow& row : rows)
      insert.bind(0, row["key"]).bind(1, row["value"]).bind(2, row["type"]).run();
    fresh.commit();
    return true;
  } catch (const rt::SqlError&) {
    // Closing rolls back.
    return false;
  }
}

}  // namespace tovra::received
