/*
 * Wraps an SQLite connection and its prepared statements. A query is prepared, given its values
 * and stepped to the end, and its rows are copied out, so they do not depend on the statement
 * afterwards. Statements share ownership of the connection with the database. Result codes that
 * report a failure become an SqlError, with the message read from the connection.
 */
#include "runtime/storage/Database.h"

#include <sqlite3.h>

#include "runtime/core/Numbers.h"

namespace rt {
namespace {

constexpr int kBusyTimeoutMs = 1000;

// The connection remembers only its latest error, so call this before anything else is done with
// it.
SqlError lastError(sqlite3* connection) { return {sqlite3_errcode(connection), sqlite3_errmsg(connection)}; }

int bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value))
    return sqlite3_bind_int64(statement, index, *whole);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, as the caller's string may be gone before
    // the statement runs.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

SqlValue readValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
  }
  // Text and blobs both end up here. The length is asked for after the text, so that it fits the
  // converted form, and it keeps zero bytes inside the value.
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

SqlRow readRow(sqlite3_stmt* statement) {
  SqlRow row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    row.columns.emplace_back(sqlite3_column_name(statement, column), readValue(statement, column));
  }
  return row;
}

}  // namespace

bool SqlError::isDiskFailure() const { return code_ == SQLITE_IOERR || code_ == SQLITE_FULL; }

bool SqlError::isAccessFailure() const {
  return isDiskFailure() || code_ == SQLITE_BUSY || code_ == SQLITE_CANTOPEN || code_ == SQLITE_PERM ||
         code_ == SQLITE_READONLY;
}

std::string SqlError::summary() const { return sqlite3_errstr(code_); }

// The first column of that name wins. A shared static NULL lets the result be a reference even
// when there is no such column.
const SqlValue& SqlRow::operator[](std::string_view column) const {
  static const SqlValue kNull;
  for (const auto& [name, value] : columns) {
    if (name == column) return value;
  }
  return kNull;
}

std::string SqlRow::text(std::string_view column) const {
  const SqlValue& value = (*this)[column];
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
  if (const auto* real = std::get_if<double>(&value)) return toText(*real);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return "";
}

void Statement::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Statement& Statement::bind(const std::string& name, const SqlValue& value) {
  const int index = sqlite3_bind_parameter_index(statement_.get(), name.c_str());
  // SQLite counts parameters from 1 and answers 0 for an unknown name; the other overload counts
  // from 0, hence the step down here and up again there.
  if (index == 0) throw SqlError(SQLITE_RANGE, "no parameter " + name);
  return bind(index - 1, value);
}

Statement& Statement::bind(int position, const SqlValue& value) {
  if (bindValue(statement_.get(), position + 1, value) != SQLITE_OK) throw lastError(connection_.get());
  return *this;
}

SqlRows Statement::run() {
  // The loop ends at the last row and on an error alike, and the reset below tells them apart.
  // When it throws, the rows read so far are dropped.
  SqlRows rows;
  while (sqlite3_step(statement_.get()) == SQLITE_ROW) rows.push_back(readRow(statement_.get()));
  // A parameter that is not bound again is NULL in the next run, not its old value.
  sqlite3_clear_bindings(statement_.get());
  // Resetting repeats the error of the last step, if it had one.
  if (sqlite3_reset(statement_.get()) != SQLITE_OK) throw lastError(connection_.get());
  return rows;
}

Database::Database(const std::string& path, Mode mode) {
  const int flags =
      mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
  // A failed open usually still gives a connection, which carries the message and has to be
  // closed, so it gets its owner before the result is checked.
  connection_.reset(connection, sqlite3_close_v2);
  if (result != SQLITE_OK) throw lastError(connection);
  // Set before the first query, so that this one too waits up to a second for a lock held by
  // others.
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  execute("SELECT count(*) FROM sqlite_master");
}

Statement Database::prepare(std::string_view sql) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr) !=
      SQLITE_OK) {
    throw lastError(connection_.get());
  }
  // Blank text or a mere comment compiles without an error but gives no statement.
  if (!prepared) throw SqlError(SQLITE_MISUSE, "empty statement");
  Statement statement;
  // Members are destroyed in reverse order, so the statement is finalized before its share of the
  // connection is let go.
  statement.connection_ = connection_;
  statement.statement_.reset(prepared);
  return statement;
}

SqlRows Database::execute(std::string_view sql, const std::vector<SqlValue>& parameters) {
  Statement statement = prepare(sql);
  for (int position = 0; const SqlValue& value : parameters) statement.bind(position++, value);
  return statement.run();
}

void Database::rollback() {
  if (inTransaction()) execute("ROLLBACK");
}

// SQLite turns autocommit off at BEGIN and on again when the transaction ends, also when it rolled
// back by itself.
bool Database::inTransaction() const { return sqlite3_get_autocommit(connection_.get()) == 0; }

}  // namespace rt
