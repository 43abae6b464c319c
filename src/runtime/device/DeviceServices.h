// What a phone's system does for an app: consent to tracking, push messages, notifications, the share sheet
// and native extensions. Each class here is a device that lacks the service; a host derives its own. Answers
// always come later, never within the call that asked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Scheduler.h"
#include "runtime/device/Extension.h"

namespace rt {

class BitmapData;

class Tracking {
 public:
  enum class Status { NotDetermined, Authorised, Denied, Restricted };

  virtual ~Tracking() = default;
  virtual Status status() const { return Status::Restricted; }
  /// Asks the player; `statusChanged` follows the answer.
  virtual void requestAuthorisation() {}
  /// Answered by `idArrived` or `idFailed`.
  virtual void requestId() {
    refusal_ = later([this] { idFailed.emit(); });
  }

  Signal<> statusChanged;
  /// The advertising id, and whether tracking is limited.
  Signal<const std::string&, bool> idArrived;
  Signal<> idFailed;

 private:
  Connection refusal_;
};

class RemoteNotifications {
 public:
  virtual ~RemoteNotifications() = default;
  virtual bool supported() const { return false; }
  /// Asks the player the first time. A refusal brings no token.
  virtual void subscribe() {}

  Signal<const std::string&> tokenArrived;
};

class LocalNotifications {
 public:
  struct Channel {
    std::string id, name, groupId, groupName;
  };
  struct Notification {
    int id = 0;
    std::string alert, title, body;
    int delaySeconds = 0;
  };

  virtual ~LocalNotifications() = default;
  virtual bool supported() const { return false; }
  virtual bool authorised() const { return false; }
  virtual void setUp(bool /*showWhileActive*/, const Channel& /*channel*/) {}
  virtual void reserve(const Notification& /*notification*/) {}
  virtual void cancelAll() {}
  virtual void setBadge(int /*number*/) {}
  virtual bool canOpenSettings() const { return false; }
  virtual void openSettings() {}

  /// A notification fell due, or the player chose one. The flag says that it started the app.
  Signal<const Notification&, bool> received, selected;
};

class ShareSheet {
 public:
  /// Every sheet that opens ends with `Closed`, after one of the others.
  enum class Outcome { Completed, Cancelled, Failed, Closed };

  virtual ~ShareSheet() = default;
  virtual bool supported() const { return false; }
  /// The image may be null and the address empty. Throws if no sheet can open.
  virtual void share(const std::string& /*text*/, std::shared_ptr<const BitmapData> /*image*/,
                     const std::string& /*url*/) {}

  Signal<Outcome> reported;
};

struct DeviceServices {
  std::shared_ptr<Tracking> tracking = std::make_shared<Tracking>();
  std::shared_ptr<RemoteNotifications> push = std::make_shared<RemoteNotifications>();
  std::shared_ptr<LocalNotifications> notifications = std::make_shared<LocalNotifications>();
  std::shared_ptr<ShareSheet> shareSheet = std::make_shared<ShareSheet>();
  /// Gives null for an extension that the device lacks.
  std::function<std::unique_ptr<ExtensionContext>(std::string_view id)> createContext = [](std::string_view) {
    return nullptr;
  };
};

}  // namespace rt
