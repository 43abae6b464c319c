/*
 * Builds and runs the store's SQL over three connections: conn and connMaster for selects, and
 * connIns for execute and the write actions. Statements that go through run share one result and
 * one cursor, which getResultLength and fetchRow read, so rows must be used or copied before the
 * next run. Insert, update and delete go through write and transact instead, which leave that
 * result alone and raise backUpupdFlg on success.
 */
#include "game/save/OneSQL.h"

namespace tovra {
namespace {

/// A table or column name, which cannot be bound.
std::string quotedName(const std::string& name) {
  std::string quoted = "\"";
  // Doubling an inner quote keeps it part of the name: a"b becomes "a""b".
  for (const char c : name) quoted.append(c == '"' ? 2 : 1, c);
  return quoted + "\"";
}

void appendToList(std::string& list, const std::string& entry) { list += (list.empty() ? "" : ",") + entry; }

}  // namespace

bool OneSQL::transact(const std::function<void(rt::Database&)>& work) {
  if (!writable()) return false;
  // Work inside an open transaction joins it. Its SqlError is not caught here but passes up, so
  // that an outer transact rolls back the whole and not just this part.
  if (connIns->inTransaction()) {
    work(*connIns);
    return true;
  }
  try {
    connIns->begin();
    work(*connIns);
    connIns->commit();
    return true;
  } catch (const rt::SqlError& error) {
    // Closing rolls back, even where a ROLLBACK would fail in its turn.
    closeConnections();
    showSqlError(error);
    return false;
  }
}

void OneSQL::run(std::optional<rt::Database>& connection, const std::string& sql, const Parameters& param) {
  // Cleared before the checks, so a statement that fails or cannot run leaves no rows of the one
  // before.
  result_.clear();
  fetchCnt_ = 0;
  if (openErrFlg_ != ErrorState::Usable || !connection) return;
  try {
    result_ = connection->execute(sql, param);
  } catch (const rt::SqlError& error) {
    showSqlError(error);
  }
}

void OneSQL::selectAction(const std::string& sql, const Parameters& param) { run(conn, sql, param); }

void OneSQL::execute(const std::string& sql, const Parameters& param) { run(connIns, sql, param); }

void OneSQL::selectActionMaster(const std::string& sql, const Parameters& param) {
  run(connMaster, sql, param);
}

std::optional<rt::SqlRow> OneSQL::fetchRow() {
  if (static_cast<int>(fetchCnt_) >= getResultLength()) return {};
  return result_[fetchCnt_++];
}

int OneSQL::getResultLength() const {
  return openErrFlg_ == ErrorState::Usable ? static_cast<int>(result_.size()) : 0;
}

void OneSQL::copyTableSchema(const std::string& table) {
  selectActionMaster("SELECT name, sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL", {table});
  // A copy, since each execute in the loop overwrites result_. Names that already exist are
  // skipped, so the copy can be repeated.
  for (const rt::SqlRows definitions = result_; const rt::SqlRow& definition : definitions) {
    execute("SELECT name FROM sqlite_master WHERE name = ?", {definition["name"]});
    if (getResultLength() == 0) execute(definition.text("sql"));
  }
}

void OneSQL::write(const std::string& sql, const Parameters& param) {
  if (transact([&](rt::Database& database) { database.execute(sql, param); })) backUpupdFlg = true;
}

std::string OneSQL::placeholder(const Columns::value_type& column, Parameters& bound) {
  // An expression enters the SQL as it stands and binds nothing. With a set to 1 and b to the
  // expression a + 1, an update reads "a" = ?,"b" = a + 1 and binds just the 1.
  if (const auto* expression = std::get_if<Expression>(&column.second)) return expression->sql_;
  bound.push_back(std::get<rt::SqlValue>(column.second));
  return "?";
}

void OneSQL::insertAction(const std::string& table, const Columns& data) {
  std::string names, values;
  Parameters bound;
  for (const auto& column : data) {
    appendToList(names, quotedName(column.first));
    appendToList(values, placeholder(column, bound));
  }
  write("INSERT INTO " + quotedName(table) + " (" + names + ") VALUES (" + values + ")", bound);
}

void OneSQL::updateAction(const std::string& table, const Columns& data, const std::string& where,
                          const Parameters& whereParam) {
  std::string changes;
  Parameters bound;
  for (const auto& column : data) {
    appendToList(changes, quotedName(column.first) + " = " + placeholder(column, bound));
  }
  // SQLite fills each "?" from left to right, so the values of the condition must follow those of
  // SET.
  bound.insert(bound.end(), whereParam.begin(), whereParam.end());
  write("UPDATE " + quotedName(table) + " SET " + changes + " WHERE " + where, bound);
}

// The condition cannot be empty, since WHERE is always written; to delete all rows, pass one that
// is always true, such as 1.
void OneSQL::deleteAction(const std::string& table, const std::string& where, const Parameters& whereParam) {
  write("DELETE FROM " + quotedName(table) + " where " + where, whereParam);
}

}  // namespace tovra
