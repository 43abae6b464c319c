// The files, their connections, and recovery. Statements are in OneSQLStatements.cpp.
#include "game/save/OneSQL.h"

#include <tuple>
#include <utility>

#include "game/save/SaveErrorPanel.h"
#include "game/save/SaveErrorTexts.h"
#include "runtime/App.h"
#include "runtime/device/Device.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/Storage.h"

namespace tovra {
namespace {

using Mode = rt::Database::Mode;

/// Blank is a database without any table, as on a first run, or a file cut down to nothing.
enum class Content { Unusable, Blank, Save };

Content inspect(const std::string& path, Mode mode, const std::string& saveTable) {
  if (!rt::files::exists(path)) return Content::Blank;
  try {
    rt::Database database(path, mode);
    const auto verdict = database.execute("PRAGMA integrity_check(1)");
    if (verdict.empty() || verdict[0].text("integrity_check") != "ok") return Content::Unusable;
    if (database.execute("SELECT name FROM sqlite_master").empty()) return Content::Blank;
    database.execute("SELECT key, value, type FROM " + saveTable + " LIMIT 1");
    return Content::Save;
  } catch (const rt::SqlError&) {
    return Content::Unusable;
  }
}

bool tryOpen(std::optional<rt::Database>& connection, const std::string& path, Mode mode) {
  try {
    if (!connection) connection.emplace(path, mode);
    return true;
  } catch (const rt::SqlError&) {
    return false;
  }
}

/// The desktop build makes its own master if it was shipped without.
bool createsMaster() { return rt::app().device().info().os.find("Windows") != std::string::npos; }

}  // namespace

std::shared_ptr<OneSQL> OneSQL::getInstance(const std::string& appPrefix,
                                            const std::vector<std::string>& copyTables) {
  static std::weak_ptr<OneSQL> instance;
  auto open = instance.lock();
  if (!open) instance = open = std::shared_ptr<OneSQL>(new OneSQL(appPrefix, copyTables));
  return open;
}

OneSQL::OneSQL(const std::string& appPrefix, const std::vector<std::string>& copyTables)
    : dbFile(rt::app().storage().privatePath(appPrefix + "DB.db")),
      dbFileTmp(dbFile + "tmp"),
      dbFileBackup(rt::app().storage().privatePath(appPrefix + "DB_BACKUP.db")),
      dbMster(rt::app().storage().installPath(appPrefix + "DB_Master.db")),
      saveTable("etc_data_" + appPrefix) {
  if (getSpaceSIze() < kRequiredFreeBytes) {
    disp_err_pop(SaveErrorTexts::lowSpace(getSpaceSIze()));
  } else if (!createsMaster() && !rt::files::exists(dbMster)) {
    disp_err_pop(SaveErrorTexts::kMissingMaster);
  }
  _open();
  if (!writable()) return;

  // A first copy that fails is made up for at the first scene change.
  if (!rt::files::exists(dbFileBackup)) backUpupdFlg = !rt::files::copy(dbFile, dbFileBackup);
  for (const std::string& table : copyTables) copyTableSchema(table);
}

OneSQL::~OneSQL() {
  if (panel_) panel_->removeFromParent();
}

std::int64_t OneSQL::getDBSize() const { return rt::files::size(dbFile); }

std::int64_t OneSQL::getSpaceSIze() const { return rt::app().storage().freeSpace(); }

void OneSQL::_open() {
  if (openErrFlg_ != ErrorState::Usable) return;
  openConnections();

  const bool saveFailed = openErrFlg_ == ErrorState::ReadFailed || openErrFlg_ == ErrorState::WriteFailed;
  if (saveFailed && !std::exchange(autoRekabari_, true)) {
    // A backup that is no older than the database loses nothing, so the player need not be asked.
    const bool upToDate = rt::files::modificationTime(dbFile) <= rt::files::modificationTime(dbFileBackup);
    if (upToDate && restoreBackup()) openConnections();
  }
  if (openErrFlg_ != ErrorState::Usable) showOpenFailure();
}

void OneSQL::openConnections() {
  openErrFlg_ = ErrorState::Usable;
  // SQLite opens an emptied file as a new database. Taking that for a first run would end with the backup
  // overwritten by it.
  const Content content = inspect(dbFile, Mode::Create, saveTable);
  if (content == Content::Unusable || (content == Content::Blank && holdsSave(dbFileBackup))) {
    openErrFlg_ = ErrorState::ReadFailed;
  } else {
    if (!tryOpen(connIns, dbFile, Mode::Create)) openErrFlg_ = ErrorState::WriteFailed;
    if (!tryOpen(conn, dbFile, Mode::ReadOnly)) openErrFlg_ = ErrorState::ReadFailed;
  }
  if (!tryOpen(connMaster, dbMster, createsMaster() ? Mode::Create : Mode::ReadOnly)) {
    openErrFlg_ = ErrorState::MasterFailed;
  }
}

void OneSQL::_close() {
  if (openErrFlg_ == ErrorState::Usable) closeConnections();
}

void OneSQL::closeConnections() {
  conn.reset();
  connIns.reset();
  connMaster.reset();
}

bool OneSQL::holdsSave(const std::string& path) const {
  return inspect(path, Mode::ReadOnly, saveTable) == Content::Save;
}

void OneSQL::backupEXE() {
  if (backUpupdFlg) std::ignore = refreshBackup();
}

bool OneSQL::refreshBackup() {
  // Between transactions the one file is the whole database, so the connections can stay open.
  if (openErrFlg_ != ErrorState::Usable || !holdsSave(dbFile)) return false;
  if (!rt::files::copy(dbFile, dbFileBackup)) return false;
  backUpupdFlg = false;
  return true;
}

bool OneSQL::replaceDatabase(const std::string& path) {
  closeConnections();
  // A journal left by the old file would be played into the new one.
  return rt::files::remove(dbFile + "-journal") && rt::files::copy(path, dbFile);
}

bool OneSQL::restoreBackup() {
  if (!rt::files::exists(dbFileBackup)) return false;
  if (inspect(dbFileBackup, Mode::ReadOnly, saveTable) == Content::Unusable) return false;
  if (!replaceDatabase(dbFileBackup)) return false;
  backUpupdFlg = false;
  return true;
}

void OneSQL::showOpenFailure() {
  const int code = static_cast<int>(openErrFlg_);
  if (openErrFlg_ == ErrorState::MasterFailed) return disp_err_pop(SaveErrorTexts::masterFailure(code));
  if (!rt::files::exists(dbFileBackup)) return disp_err_pop(SaveErrorTexts::saveFailure(code));

  const std::string offer = SaveErrorTexts::backupOffer(rt::files::modificationTime(dbFileBackup));
  // Either outcome is a panel without a button, so the button acts once.
  disp_err_pop(SaveErrorTexts::saveFailure(code) + offer, SaveErrorTexts::kUseBackup, [this] {
    disp_err_pop(restoreBackup() ? SaveErrorTexts::kRecovered : SaveErrorTexts::kNotRecovered);
  });
}

void OneSQL::showSqlError(const rt::SqlError& error) {
  disp_err_pop(error.isDiskFailure() ? SaveErrorTexts::writeFailure(getSpaceSIze())
                                     : SaveErrorTexts::sqlError(error.code(), error.what()));
}

void OneSQL::disp_err_pop(const std::string& errMSG, const std::string& btnMsg, std::function<void()> func) {
  openErrFlg_ = ErrorState::PanelShown;
  if (!panel_) panel_ = rt::make<SaveErrorPanel>("SaveErrorPanel");
  panel_->present(errMSG, btnMsg, std::move(func));
}

}  // namespace tovra
