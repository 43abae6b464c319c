// The consent dialogs, for tracking and for push messages. None is ever due yet.
#pragma once

#include <functional>
#include <string>

#include "game/shell/BaseClass.h"

namespace tovra {

class MyOptIn : public BaseClass {
 public:
  using IdfaCallback = std::function<void(const std::string& idfa)>;

  explicit MyOptIn(IdfaCallback /*idfaCompletionCallback*/, bool enableDebugLog = false)
      : BaseClass("MyOptIn", enableDebugLog) {}

  bool shouldShowOptInDialogs() const { return false; }
  void showOptInDialogs() {}
  void showPushDialog() {}

  /// A dialog was shown, so the resume that follows it brings no ad.
  bool dialogDisplayed = false;
};

}  // namespace tovra
