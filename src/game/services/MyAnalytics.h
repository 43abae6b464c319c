// Analytics events for the portal. They wait in a queue that survives a restart, and go out one at a time.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ApiHelper.h"
#include "game/services/MyAnalyticsEvent.h"

namespace tovra {

class MyAnalytics : public BaseClass {
 public:
  explicit MyAnalytics(bool enableDebugLog = false);

  /// "_" becomes "-". A name with anything but letters, digits and hyphens is dropped.
  void sendEvent(const std::string& eventName) { enqueue(eventName, false); }
  /// These two send an event at most once per install.
  void sendEventUnique(const std::string& eventName) { enqueue(eventName, true); }
  void sendStageEvent(int stageNo, bool isClearedEvent);

  /// Saves the queue, with the event that was on its way at its head.
  void onDeactivate() override;
  void exit() override;

  static bool DEBUG_validateTest(const std::string& eventName);
  std::string DEBUG_getSendingEventName() const;
  int DEBUG_getWaitingQueueCount() const { return static_cast<int>(waitingQueue_.size()); }
  const std::vector<std::string>& DEBUG_getSentUniqueEventList() const { return sentUnique_.names; }
  const std::vector<std::string>& DEBUG_getSentUniqueStageEventList() const { return sentStage_.names; }
  void DEBUG_delSentUniqueEventList() { sentUnique_.names.clear(); }
  void DEBUG_delSentUniqueStageEventList() { sentStage_.names.clear(); }

 private:
  /// The short names of the once-only events of one kind that have been delivered.
  struct SentList {
    const char* saveKey;
    std::vector<std::string> names = loadList(saveKey);
  };

  static std::vector<std::string> loadList(const char* saveKey);
  void enqueue(const std::string& eventName, bool isUnique);
  SentList* sentListOf(const MyAnalyticsEvent& event);
  void sendNext();
  std::string urlOf(const MyAnalyticsEvent& event) const;
  void onDelivered();

  const bool isProduction_;  ///< only phones report
  ApiHelper apiHelper_{"MyAnalytics_API"};
  SentList sentUnique_{"System.SentUniqueEvents"};
  SentList sentStage_{"System.SentUniqueStageEvents"};
  std::deque<MyAnalyticsEvent> waitingQueue_;
  std::optional<MyAnalyticsEvent> currentSendingEvent_;
  rt::Ticker sendLoop_{[this] { sendNext(); }};
};

}  // namespace tovra
