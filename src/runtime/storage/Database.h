// SQLite database files. Every failure is thrown as an SqlError.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

class SqlError : public std::runtime_error {
 public:
  SqlError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  /// SQLite's primary result code.
  int code() const { return code_; }
  /// The disk is full, or would not be read or written.
  bool isDiskFailure() const;
  /// The file is locked, forbidden or on a failing disk, which says nothing against what it holds.
  bool isAccessFailure() const;
  /// What that code means; `what` has the particulars.
  std::string summary() const;

 private:
  int code_;
};

/// std::monostate is NULL. A blob reads as a string of its bytes.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct SqlRow {
  std::vector<std::pair<std::string, SqlValue>> columns;

  /// NULL for a column that the row lacks.
  const SqlValue& operator[](std::string_view column) const;
  /// Any value as text; NULL gives "".
  std::string text(std::string_view column) const;
};
using SqlRows = std::vector<SqlRow>;

/// One prepared statement. Drop it before its database, which it otherwise keeps open.
class Statement {
 public:
  /// A name is written with its prefix (":key"); positions count from 0.
  Statement& bind(const std::string& name, const SqlValue& value);
  Statement& bind(int position, const SqlValue& value);
  /// Runs it to the end and clears the parameters, after which it can be run again.
  SqlRows run();

 private:
  friend class Database;
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  std::shared_ptr<sqlite3> connection_;
  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

/// An open connection; destroying it closes it. The journal is rolled into the file at each commit, so a copy
/// of that one file is a whole backup.
class Database {
 public:
  enum class Mode { ReadOnly, Create };

  /// Reads the schema, so a file that is no database fails here and not at its first use.
  Database(const std::string& path, Mode mode);

  Statement prepare(std::string_view sql);
  /// Prepares one statement, binds `parameters` in order and runs it.
  SqlRows execute(std::string_view sql, const std::vector<SqlValue>& parameters = {});

  void begin() { execute("BEGIN"); }
  void commit() { execute("COMMIT"); }
  /// Does nothing outside a transaction, since a failed statement may have ended it already.
  void rollback();
  bool inTransaction() const;

 private:
  std::shared_ptr<sqlite3> connection_;
};

}  // namespace rt
