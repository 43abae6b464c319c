// The base of the services: a name, whether the app is active, and a short way to the save store.
#pragma once

#include <string>
#include <string_view>

#include "game/save/SaveValue.h"

namespace tovra {

class Main;

class BaseClass {
 public:
  explicit BaseClass(std::string name, bool enableDebugLog = false);
  BaseClass(const BaseClass&) = delete;
  BaseClass& operator=(const BaseClass&) = delete;
  virtual ~BaseClass() = default;

  /// An override runs the base's operation too.
  virtual void exit() { main = nullptr; }
  virtual void onActivate() { isActive = true; }
  virtual void onDeactivate() { isActive = false; }

  void setDebugLogEnabled() { isEnabledDebugLog = true; }
  void setDebugLogDisabled() { isEnabledDebugLog = false; }
  void logDebug(std::string_view text) const {
    if (isEnabledDebugLog) logInfo(text);
  }
  void logInfo(std::string_view text) const { logInfo(name, text); }
  void logWarning(std::string_view text) const { logWarning(name, text); }
  void logError(std::string_view text) const { logError(name, text); }

  /// All logging ends here, and is written nowhere.
  static void logInfo(std::string_view /*className*/, std::string_view /*text*/) {}
  static void logWarning(std::string_view /*className*/, std::string_view /*text*/) {}
  static void logError(std::string_view /*className*/, std::string_view /*text*/) {}

 protected:
  /// `defaultValue` stands in for a key that is absent or null.
  static SaveValue getFromDB(std::string_view key, SaveValue defaultValue);
  static void setForDB(std::string_view key, SaveValue value, bool flush = false);
  static void flushDB();

  Main* main;  ///< null after `exit`
  std::string name;
  bool isActive = true;
  bool isEnabledDebugLog;
  bool isSupportedPlatform = true;  ///< a service skips its work while this is false
};

}  // namespace tovra
