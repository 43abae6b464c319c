// The phone or computer that the app believes it runs on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class Profile { Desktop, Ios, Ipad, Android };

/// From "desktop", "ios", "ipad" or "android".
std::optional<Profile> profileNamed(std::string_view name);

struct DeviceInfo {
  std::string manufacturer;  ///< contains "Windows", "iOS" or "Android"
  std::string os;  ///< "Windows 10", "iPhone OS 17.4 iPhone14,5", "iPadOS 17.4 iPad7,5", "Linux 5.10"
  int screenWidth, screenHeight;  ///< in pixels; the app's window fills the screen
  int dpi;
  std::string language = "ja";

  static DeviceInfo of(Profile profile);
};

/// What a host can do on the real machine. Any of them may be left empty.
struct SystemCalls {
  std::function<void(const std::string& url)> openUrl;
  std::function<std::string()> readClipboard;
  std::function<void(const std::string& text)> writeClipboard;
  std::function<void(bool awake)> keepAwake;
};

enum class IdleMode { Normal, KeepAwake };

class Device {
 public:
  Device(DeviceInfo info, SystemCalls system, std::string descriptor);

  const DeviceInfo& info() const { return info_; }

  /// The app descriptor, as XML text, and the namespace of its root; both are "" if it is missing.
  const std::string& descriptor() const { return descriptor_; }
  std::string descriptorNamespace() const;

  /// Shows a page in the browser. Anything but an http or https address is refused.
  bool openUrl(const std::string& url);
  /// Starts the app that answers to a scheme such as "line".
  void openApp(std::string_view scheme) { open(std::string(scheme) + "://"); }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  std::string clipboard() const;
  void setClipboard(const std::string& text);

  IdleMode idleMode() const { return idleMode_; }
  void setIdleMode(IdleMode mode);

 private:
  void open(const std::string& url);

  DeviceInfo info_;
  SystemCalls system_;
  std::string descriptor_;
  std::string clipboard_;  ///< where the host has none
  std::vector<std::string> openedUrls_;
  IdleMode idleMode_ = IdleMode::Normal;
};

}  // namespace rt
