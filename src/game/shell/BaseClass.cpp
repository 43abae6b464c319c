/*
 * Reads and writes values in the save store that game().so holds, so the services built on this
 * base share one set of keys.
 */
#include "game/shell/BaseClass.h"

#include "game/save/MySqlLite.h"
#include "game/shell/Main.h"

namespace tovra {

BaseClass::BaseClass(std::string name, bool enableDebugLog)
    : main(Main::getInstance()), name(std::move(name)), isEnabledDebugLog(enableDebugLog) {}

SaveValue BaseClass::getFromDB(std::string_view key, SaveValue defaultValue) {
  const SaveValue& stored = game().so->data.get(key);
  return stored.isSet() ? stored : defaultValue;
}

// With `flush` left false, a caller can set several values and then call flushDB() once.
void BaseClass::setForDB(std::string_view key, SaveValue value, bool flush) {
  game().so->data[key] = std::move(value);
  if (flush) flushDB();
}

void BaseClass::flushDB() { game().so->flush(); }

}  // namespace tovra
