/*
 * Holds the save in memory as `data` and writes back only what differs from `dataLast_`. `load`
 * fills both from the table, callers change `data`, and `flush` brings table and `dataLast_` level
 * again. The save transfer is passed on to one `SaveTransfer`, made at first use.
 */
#include "game/save/MySqlLite.h"

#include "game/save/OneSQL.h"
#include "game/save/SaveCodec.h"
#include "game/save/SaveTransfer.h"

namespace tovra {
namespace {

// Weak, so the registry never keeps a store open. An expired entry stays until its prefix is
// opened again.
std::map<std::string, std::weak_ptr<MySqlLite>> instance_all;

}  // namespace

std::shared_ptr<MySqlLite> MySqlLite::getLocal(const std::string& appPrefix,
                                               const std::vector<std::string>& copyTables,
                                               const std::string& SD_PATH) {
  auto store = instance_all[appPrefix].lock();
  // `copyTables` and `SD_PATH` count only when this call makes the store.
  if (!store) {
    store.reset(new MySqlLite(appPrefix, OneSQL::getInstance(appPrefix, copyTables, SD_PATH)));
    instance_all[appPrefix] = store;
  }
  return store;
}

MySqlLite* MySqlLite::getInstance() {
  // Goes by the order of the prefixes, not of opening. The plain pointer holds nothing open, so it
  // is good only while another holder keeps the store.
  for (const auto& [prefix, entry] : instance_all) {
    if (const auto store = entry.lock()) return store.get();
  }
  return nullptr;
}

MySqlLite::MySqlLite(const std::string& appPrefix, std::shared_ptr<OneSQL> oneSQL)
    : oneSQL_(std::move(oneSQL)), table_("etc_data_" + appPrefix) {
  load();
}

// Defined here because `SaveTransfer` is incomplete in the header, and `transfer_` needs the whole
// type to delete it.
MySqlLite::~MySqlLite() = default;

void MySqlLite::load() {
  oneSQL_->execute(oneSQL_->createSaveTable);
  oneSQL_->selectAction("select * from " + table_);
  while (const auto row = oneSQL_->fetchRow()) {
    const SaveValue value = SaveCodec::decode({row->text("type"), row->text("value")});
    // A row that gives no value enters neither map, so `flush` leaves it alone until a caller sets
    // that key.
    if (value.isSet()) data[row->text("key")] = dataLast_[row->text("key")] = value;
  }
}

void MySqlLite::flush() {
  // `data` still holds the values from before the received save, and they must not be written into
  // it.
  if (torikomiSaikidou) return;
  SaveData written;
  const bool committed = oneSQL_->transact([&](rt::Database& database) {
    for (auto& [key, value] : data) {
      if (writeRow(database, key, value)) written[key] = value;
    }
  });
  if (!committed || written.empty()) return;
  oneSQL_->backUpupdFlg = true;
  // Updated only after the commit. After a rollback the keys still differ, so a later `flush`
  // would try them again.
  for (auto& [key, value] : written) dataLast_[key] = std::move(value);
}

bool MySqlLite::writeRow(rt::Database& database, const std::string& key, SaveValue& value) {
  const SaveValue& stored = dataLast_.get(key);
  if (!value.isSet()) {
    // An entry that `data[key]` made only to look at it is no request to delete.
    if (value.kind() == SaveValue::Kind::Undefined && !stored.isSet()) return false;
    // Runs for an explicit null even if `dataLast_` has no value, as the row may be one that
    // `load` could not read.
    database.execute("DELETE FROM " + table_ + " WHERE key = ?", {key});
    return true;
  }
  const auto [type, text] = SaveCodec::encode(value);
  if (!SaveCodec::differs(stored, value)) return false;
  // Replacing also covers a row that was there but could not be read.
  database.execute("INSERT OR REPLACE INTO " + table_ + " (key,value,type) VALUES (?,?,?)",
                   {key, text, type});
  return true;
}

void MySqlLite::backupEXE() { oneSQL_->backupEXE(); }

SaveTransfer& MySqlLite::transfer() {
  if (!transfer_) transfer_ = std::make_unique<SaveTransfer>(*this);
  return *transfer_;
}

void MySqlLite::sendSaveData(SendCallback res_func) { transfer().send(std::move(res_func)); }

void MySqlLite::sendSaveCan(const std::string& savekey, const std::string& rand_id,
                            WithdrawCallback res_func) {
  transfer().cancel({savekey, rand_id}, std::move(res_func));
}

void MySqlLite::getSaveData(const std::string& savekey, const std::string& rand_id, ResultCallback res_func) {
  transfer().receive({savekey, rand_id}, std::move(res_func));
}

}  // namespace tovra
