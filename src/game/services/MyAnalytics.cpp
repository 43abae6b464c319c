/*
 * Moves events from the waiting queue to the portal. sendNext, run by sendLoop_, takes the head of
 * the queue into currentSendingEvent_, which blocks further sends until onDelivered clears it.
 * ApiHelper repeats a failed request, so one event can hold up the rest. Once-only events are
 * noted in their SentList on delivery and dropped in sendNext if they come up again.
 */
#include "game/services/MyAnalytics.h"

#include <algorithm>

#include "game/services/Texts.h"
#include "game/shell/Main.h"
#include "game/shell/MainShori.h"
#include "game/shell/OSInfo.h"
#include "game/shell/SysUtil.h"
#include "runtime/net/Url.h"

namespace tovra {
namespace {

constexpr const char* kQueueKey = "System.SendWaitingEvents";
constexpr int kTimeoutSec = 30, kRetryDelaySec = 30;

std::string normalised(std::string name) {
  std::ranges::replace(name, '_', '-');
  return name;
}

// Letters are ASCII only. The rule also keeps out '*' and '#', with which MyAnalyticsEvent marks
// the kinds in a saved queue.
bool isValidName(const std::string& name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
}

}  // namespace

MyAnalytics::MyAnalytics(bool enableDebugLog)
    : BaseClass("MyAnalytics", enableDebugLog), isProduction_(OSInfo::isIos() || OSInfo::isAndroid()) {
  apiHelper_.successHandler = [this](const std::string&) { onDelivered(); };
  for (const std::string& text : loadList(kQueueKey)) {
    waitingQueue_.push_back(MyAnalyticsEvent::createFrom(text));
  }
  sendLoop_.start();
}

std::vector<std::string> MyAnalytics::loadList(const char* saveKey) {
  return texts::splitList(getFromDB(saveKey, "").toText());
}

void MyAnalytics::enqueue(const std::string& eventName, bool isUnique) {
  const std::string name = normalised(eventName);
  if (isValidName(name)) waitingQueue_.emplace_back(name, isUnique);
}

void MyAnalytics::sendStageEvent(int stageNo, bool isClearedEvent) {
  waitingQueue_.emplace_back(
      "Stage-First-" + SysUtil::zeroPadding(stageNo) + (isClearedEvent ? "-Clear" : "-Begin"), false, true);
}

void MyAnalytics::onDeactivate() {
  BaseClass::onDeactivate();
  // Aborted first, because onDelivered reads currentSendingEvent_, which is emptied below.
  apiHelper_.abortRequest();
  if (currentSendingEvent_) waitingQueue_.push_front(*currentSendingEvent_);
  currentSendingEvent_.reset();

  std::vector<std::string> queue;
  for (const MyAnalyticsEvent& event : waitingQueue_) queue.push_back(event.toString());
  setForDB(kQueueKey, texts::joinList(queue), true);
}

void MyAnalytics::exit() {
  // The loop stops first, so sendNext cannot start a request on the disposed client.
  sendLoop_.stop();
  apiHelper_.dispose();
  BaseClass::exit();
}

MyAnalytics::SentList* MyAnalytics::sentListOf(const MyAnalyticsEvent& event) {
  // Null means that the event may be sent any number of times, as plain ones are and stage events
  // without "First".
  if (event.isUnique) return &sentUnique_;
  return event.isStageEvent && texts::contains(event.eventName, "First") ? &sentStage_ : nullptr;
}

void MyAnalytics::sendNext() {
  if (!isActive || currentSendingEvent_ || waitingQueue_.empty()) return;
  const MyAnalyticsEvent event = std::move(waitingQueue_.front());
  waitingQueue_.pop_front();
  const SentList* sent = sentListOf(event);
  // Checked here and not on entry, because an equal event may have been waiting ahead: once the
  // first is delivered, the second is dropped.
  if (sent && std::ranges::count(sent->names, event.shortName) > 0) return;

  currentSendingEvent_ = event;
  // Off the phones an event counts as delivered at once, and once-only names are saved just the
  // same.
  if (!isProduction_) return onDelivered();
  apiHelper_.setUrl(urlOf(event), true, kTimeoutSec, kRetryDelaySec);
  apiHelper_.sendRequest();
}

std::string MyAnalytics::urlOf(const MyAnalyticsEvent& event) const {
  rt::UrlVariables query{{"app_id", std::to_string(Main::appID)},
                         {"os", OSInfo::isIos() ? "1" : "2"},
                         {"v_no", main->mainShori->vNo},
                         {"event_user_kubun", std::to_string(getFromDB("event_user_kubun", 0).toInt())}};
  if (getFromDB("install", 0).toInt() == 1) {
    query.set("install_date", getFromDB("install_date_label", "").toText());
  }
  query.set("prefix", event.eventName);
  return main->portalUrl("/api_v1/send_event_ver2.php?" + query.encode());
}

void MyAnalytics::onDelivered() {
  if (SentList* sent = sentListOf(*currentSendingEvent_)) {
    sent->names.push_back(currentSendingEvent_->shortName);
    setForDB(sent->saveKey, texts::joinList(sent->names), true);
  }
  // Comes last, as the lines above still read the event; sendNext can then take another.
  currentSendingEvent_.reset();
}

bool MyAnalytics::DEBUG_validateTest(const std::string& eventName) {
  return isValidName(normalised(eventName));
}

std::string MyAnalytics::DEBUG_getSendingEventName() const {
  return currentSendingEvent_ ? currentSendingEvent_->eventName : "";
}

}  // namespace tovra
