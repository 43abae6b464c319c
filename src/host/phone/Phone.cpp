/*
 * Provides the services of a device profile, with the player's consent asked for in dialogs.
 * Tracking and push each own a Permission, and their signals carry the outcome to the app. One
 * PhonePush serves both as the push service and as the consent for local notifications, so a
 * single answer covers the two.
 */
#include "host/phone/Phone.h"

#include <map>

#include "host/phone/Permission.h"
#include "host/phone/PhoneAds.h"
#include "host/phone/PhoneShareSheet.h"

namespace tovra::host {
namespace {

// Made up, and the same on every machine, so they identify nobody.
constexpr const char* kAdvertisingId = "70767261-0000-4000-8000-000000000206";
constexpr const char* kWithheldId = "00000000-0000-0000-0000-000000000000";
constexpr const char* kPushToken = "746f767261746f767261746f767261746f767261746f767261746f7672610206";

class PhoneTracking : public rt::Tracking {
 public:
  explicit PhoneTracking(bool asks) : asks_(asks) {}

  Status status() const override {
    // An open question is not equal to true, so it falls through to the next line, which tells it
    // from a refusal.
    if (!asks_ || permission_.granted() == true) return Status::Authorised;
    return permission_.granted().has_value() ? Status::Denied : Status::NotDetermined;
  }

  void requestAuthorisation() override {
    permission_.request([this] { statusChanged.emit(); });
  }

  void requestId() override {
    // Settled at the time of the request: an answer given before idArrived is emitted does not
    // change it.
    const bool limited = status() != Status::Authorised;
    answer_ = rt::later([this, limited] { idArrived.emit(limited ? kWithheldId : kAdvertisingId, limited); });
  }

 private:
  const bool asks_;
  Permission permission_{"tracking", "広告用のIDを\nこのアプリに渡しますか？",
                         "渡さなくても、同じように遊べます。"};
  rt::Connection answer_;
};

class PhonePush : public rt::RemoteNotifications {
 public:
  bool supported() const override { return true; }
  bool granted() const { return permission_.granted() == true; }

  void subscribe() override {
    // A refusal emits nothing, so the app must not wait for a token.
    permission_.request([this] {
      if (granted()) tokenArrived.emit(kPushToken);
    });
  }

 private:
  Permission permission_{"notifications", "このアプリからの\nお知らせを受け取りますか？",
                         "受け取らなくても、同じように遊べます。"};
};

/// A notification is reported to the app when it falls due, and lasts no longer than the run.
class PhoneNotifications : public rt::LocalNotifications {
 public:
  /// With no `push` to ask the player, they are allowed.
  explicit PhoneNotifications(std::shared_ptr<PhonePush> push) : push_(std::move(push)) {}

  bool supported() const override { return true; }
  // Asks PhonePush anew each time, so an answer given during the run takes effect at once.
  bool authorised() const override { return !push_ || push_->granted(); }
  void cancelAll() override { reserved_.clear(); }

  void reserve(const Notification& notification) override {
    constexpr int kLongestDelaySeconds = 2'000'000;  // what a timer can count
    // The limit is applied before the multiplication: 3,000,000 seconds would make 3,000,000,000
    // ms, more than a 32-bit int holds, while the limit makes 2,000,000,000. An id used again
    // finds its old timer and starts it afresh. The notification is copied, as the caller's may be
    // gone by then.
    reserved_[notification.id].start(std::min(notification.delaySeconds, kLongestDelaySeconds) * 1000,
                                     [this, notification] { received.emit(notification, false); });
  }

 private:
  std::shared_ptr<PhonePush> push_;
  // A map leaves its elements where they are, so adding a notification does not move a running
  // timer.
  std::map<int, rt::Timer> reserved_;
};

/// Takes every call and sends nothing anywhere. The app expects no result from it.
class PhoneAttribution : public rt::ExtensionContext {
 public:
  rt::ExtensionValue call(std::string_view, const rt::ExtensionArguments&) override { return {}; }
};

std::unique_ptr<rt::ExtensionContext> createContext(std::string_view id) {
  if (id == "jp.quorvandel.Max") return std::make_unique<PhoneAds>();
  if (id == "jp.quorvandel.Tenjin") return std::make_unique<PhoneAttribution>();
  return nullptr;
}

}  // namespace

rt::DeviceServices servicesOf(rt::Profile profile) {
  rt::DeviceServices services{.shareSheet = std::make_shared<PhoneShareSheet>()};
  if (profile == rt::Profile::Desktop) return services;

  // On Android nobody is asked: there is no push service, tracking counts as authorised, and
  // notifications are allowed. The other phone profiles ask for both.
  const bool asks = profile != rt::Profile::Android;
  const auto push = asks ? std::make_shared<PhonePush>() : nullptr;
  if (push) services.push = push;
  services.tracking = std::make_shared<PhoneTracking>(asks);
  services.notifications = std::make_shared<PhoneNotifications>(push);
  services.createContext = createContext;
  return services;
}

}  // namespace tovra::host
