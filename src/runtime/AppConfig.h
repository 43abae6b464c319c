// Everything that a host decides about an app before it starts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/device/Device.h"
#include "runtime/device/HostSettings.h"

namespace rt {

class Clock;
class HttpTransport;
class Library;
class Mixer;
struct DeviceServices;

struct AppConfig {
  /// The shipped files, and the app's private folder, which must exist.
  std::string installDir;
  std::string storageDir;
  /// Stands in for the real free space of the private folder's volume.
  std::optional<std::int64_t> freeSpace;

  double stageWidth = 640, stageHeight = 1120;
  int frameRate = 24;

  DeviceInfo device = DeviceInfo::of(Profile::Desktop);
  SystemCalls system;
  HostSettings hosts;
  /// Called once in each run, when the app first asks. Empty: a device that has none.
  std::function<DeviceServices()> services;

  std::uint64_t seed = 1;
  /// Stands in for the seeded generator.
  std::function<double()> random;

  std::shared_ptr<Clock> clock;         ///< null: the machine's
  std::shared_ptr<Library> library;     ///< null: the art in the install directory
  std::shared_ptr<HttpTransport> http;  ///< null: every request fails
  std::shared_ptr<Mixer> mixer;         ///< null: sounds keep time, and nothing is decoded

  /// Is told, for example, "missing sound SE_OK".
  std::function<void(const std::string& message)> onMissingAsset;

  std::string artDir() const { return installDir + "/art"; }
};

/// The folder of shipped files that belongs to the running program, in the build tree or installed. Throws
/// AssetError if there is none.
std::string findInstallDir();

}  // namespace rt
