// The files, their connections, and recovery. Statements are in OneSQLStatements.cpp.
#include "game/save/OneSQL.h"

#include <tuple>
#include <utility>

#include "game/save/SaveErrorPanel.h"
#include "game/save/SaveErrorTexts.h"
#include "game/shell/OSInfo.h"
#include "runtime/App.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/Storage.h"

namespace tovra {
namespace {

using Mode = rt::Database::Mode;

/// Blank is a database without any table, as on a first run, or a file cut down to nothing. A file that is
/// out of reach may well be a good one.
enum class Content { OutOfReach, Damaged, Blank, Save };

Content inspect(const std::string& path, Mode mode, const std::string& saveTable) {
  if (!rt::files::exists(path)) return Content::Blank;
  try {
    rt::Database database(path, mode);
    const auto verdict = database.execute("PRAGMA integrity_check(1)");
    if (verdict.empty() || verdict[0].text("integrity_check") != "ok") return Content::Damaged;
    if (database.execute("SELECT name FROM sqlite_master").empty()) return Content::Blank;
    database.execute("SELECT key, value, type FROM " + saveTable + " LIMIT 1");
    return Content::Save;
  } catch (const rt::SqlError& error) {
    return error.isAccessFailure() ? Content::OutOfReach : Content::Damaged;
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
bool createsMaster() { return OSInfo::isWindows(); }

std::string saveFolder(const std::string& SD_PATH) {
  return OSInfo::isAndroid() && !SD_PATH.empty() ? SD_PATH + "/" : rt::app().storage().privatePath("");
}

}  // namespace

std::shared_ptr<OneSQL> OneSQL::getInstance(const std::string& appPrefix,
                                            const std::vector<std::string>& copyTables,
                                            const std::string& SD_PATH) {
  static std::weak_ptr<OneSQL> instance;
  auto open = instance.lock();
  if (!open) instance = open = std::shared_ptr<OneSQL>(new OneSQL(appPrefix, copyTables, SD_PATH));
  return open;
}

OneSQL::OneSQL(const std::string& appPrefix, const std::vector<std::string>& copyTables,
               const std::string& SD_PATH)
    : folder(saveFolder(SD_PATH)),
      dbFile(folder + appPrefix + "DB.db"),
      dbFileTmp(dbFile + "tmp"),
      dbFileBackup(folder + appPrefix + "DB_BACKUP.db"),
      dbMster(rt::app().storage().installPath(appPrefix + "DB_Master.db")),
      saveTable("etc_data_" + appPrefix),
      createSaveTable("CREATE TABLE IF NOT EXISTS " + saveTable +
                      " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))") {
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

std::int64_t OneSQL::getSpaceSIze() const { return rt::app().storage().freeSpace(folder); }

void OneSQL::_open() {
  if (openErrFlg_ != ErrorState::Usable) return;
  const bool damaged = openConnections();
  if (damaged && openErrFlg_ != ErrorState::MasterFailed && !std::exchange(autoRekabari_, true)) {
    // Where nothing is lost, the player need not be asked.
    const bool upToDate = rt::files::modificationTime(dbFile) <= rt::files::modificationTime(dbFileBackup);
    if (upToDate && restoreBackup()) openConnections();
  }
  if (openErrFlg_ != ErrorState::Usable) showOpenFailure();
}

bool OneSQL::openConnections() {
  openErrFlg_ = ErrorState::Usable;
  // SQLite opens an emptied file as a new database. Taking that for a first run would end with the backup
  // overwritten by it.
  const Content content = inspect(dbFile, Mode::Create, saveTable);
  const bool damaged = content == Content::Damaged || (content == Content::Blank && holdsSave(dbFileBackup));
  if (damaged || content == Content::OutOfReach) {
    openErrFlg_ = ErrorState::ReadFailed;
  } else {
    if (!tryOpen(connIns, dbFile, Mode::Create)) openErrFlg_ = ErrorState::WriteFailed;
    if (!tryOpen(conn, dbFile, Mode::ReadOnly)) openErrFlg_ = ErrorState::ReadFailed;
  }
  if (!tryOpen(connMaster, dbMster, createsMaster() ? Mode::Create : Mode::ReadOnly)) {
    openErrFlg_ = ErrorState::MasterFailed;
  }
  return damaged;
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

void OneSQL::tmoFileDelete() const { rt::files::remove(dbFileTmp); }

bool OneSQL::restoreBackup() {
  if (!holdsSave(dbFileBackup) || !replaceDatabase(dbFileBackup)) return false;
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
                                     : SaveErrorTexts::sqlError(error.code(), error.summary(), error.what()));
}

void OneSQL::disp_err_pop(const std::string& errMSG, const std::string& btnMsg, std::function<void()> func) {
  openErrFlg_ = ErrorState::PanelShown;
  if (!panel_) panel_ = rt::make<SaveErrorPanel>("SaveErrorPanel");
  panel_->present(errMSG, btnMsg, std::move(func));
}

}  // namespace tovra
