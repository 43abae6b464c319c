// Analytics events for the portal. Nothing is sent yet.
#pragma once

#include <string>

#include "game/shell/BaseClass.h"

namespace tovra {

class MyAnalytics : public BaseClass {
 public:
  MyAnalytics() : BaseClass("MyAnalytics") {}

  void sendEvent(const std::string& /*eventName*/) {}
  /// These two send an event at most once per install.
  void sendEventUnique(const std::string& /*eventName*/) {}
  void sendStageEvent(int /*stageNo*/, bool /*isClearedEvent*/) {}
};

}  // namespace tovra
