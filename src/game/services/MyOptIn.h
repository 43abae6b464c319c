// Obtains the advertising id, for which ads and attribution wait. On iOS it also asks, once ever and only
// when the player first leaves the title, for leave to track and to send push messages.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/services/GtPushIOS.h"
#include "game/shell/BaseClass.h"
#include "runtime/core/Scheduler.h"

namespace tovra {

class MyOptIn : public BaseClass {
 public:
  using IdfaCallback = std::function<void(const std::string& idfa)>;

  /// The callback runs at most once, and gets "" if the device gives no id.
  explicit MyOptIn(IdfaCallback idfaCompletionCallback, bool enableDebugLog = false);

  bool shouldShowOptInDialogs() const { return shouldShowIDFADialog_ || shouldShowPushDialog_; }
  /// Makes the next request that is due.
  void showOptInDialogs();
  void showPushDialog();

  const std::optional<std::string>& idfa() const { return idfa_; }
  bool hasIDFA() const { return idfa_.has_value(); }
  bool hasValidIDFA() const;

  /// A dialog was shown, so the resume that follows it brings no ad.
  bool dialogDisplayed = false;

 private:
  enum class Step { STEP_PUSH = 1, STEP_IDFA = 2 };

  void requestIDFA();
  void onIDFA(const std::string& idfa);

  IdfaCallback IDFACompletionCallback_;
  Step dialogStep_ = Step::STEP_PUSH;
  bool shouldShowIDFADialog_ = false;
  bool shouldShowPushDialog_ = false;
  std::optional<std::string> idfa_;
  std::vector<rt::Connection> listeners_;
  rt::Timer dummyTimer_;
  std::optional<GtPushIOS> registrar_;
};

}  // namespace tovra
