// One event in the analytics queue, and the short text in which the queue is saved.
#pragma once

#include <string>

namespace tovra {

struct MyAnalyticsEvent {
  MyAnalyticsEvent(std::string eventName, bool isUnique, bool isStageEvent = false);

  /// "*name" is a unique event, "#F012C" a stage event, anything else a plain one.
  static MyAnalyticsEvent createFrom(std::string text);
  std::string toString() const;
  std::string toLogString() const;

  std::string eventName;
  std::string shortName;  ///< by which a stage event is remembered: "F012C" for "Stage-First-012-Clear"
  bool isUnique;
  bool isStageEvent;
};

}  // namespace tovra
