/*
 * Leads from the tracking question to the advertising id and on to the push question. If the
 * tracking question is due, the constructor waits for showOptInDialogs, and the answer comes back
 * through statusChanged; otherwise it requests the id at once. Both paths go through requestIDFA
 * to onIDFA, which stores the id and runs the callback.
 */
#include "game/services/MyOptIn.h"

#include <utility>

#include "game/shell/Main.h"
#include "game/shell/OSInfo.h"
#include "runtime/App.h"
#include "runtime/device/DeviceServices.h"

namespace tovra {
namespace {

constexpr const char* kFirstVersionThatAsks = "14.5";
constexpr const char* kWithheldId = "00000000-0000-0000-0000-000000000000";
constexpr int kDummyDelayMs = 1000;

rt::Tracking& tracking() { return *rt::app().services().tracking; }

}  // namespace

MyOptIn::MyOptIn(IdfaCallback idfaCompletionCallback, bool enableDebugLog)
    : BaseClass("OptIn", enableDebugLog), IDFACompletionCallback_(std::move(idfaCompletionCallback)) {
  if (OSInfo::isIos()) {
    shouldShowIDFADialog_ = OSInfo::compCurrentOSVer(kFirstVersionThatAsks) >= 0 &&
                            tracking().status() == rt::Tracking::Status::NotDetermined;
    shouldShowPushDialog_ = getFromDB("pushFlg", 0).toInt() == 0;
  }
  if (shouldShowIDFADialog_) {
    dialogStep_ = Step::STEP_IDFA;
  } else {
    requestIDFA();
  }
}

void MyOptIn::showOptInDialogs() {
  // exchange clears the flag as it reads it, so this method puts each question once. One call puts
  // one question; after the tracking question, onIDFA goes on to push by itself.
  if (std::exchange(shouldShowIDFADialog_, false)) {
    dialogDisplayed = true;
    listeners_.push_back(tracking().statusChanged.connect([this] { requestIDFA(); }));
    tracking().requestAuthorisation();
  } else if (std::exchange(shouldShowPushDialog_, false)) {
    showPushDialog();
  }
}

void MyOptIn::showPushDialog() {
  if (!OSInfo::isIos() || getFromDB("pushFlg", 0).toInt() == 1) return;
  // Kept as a member, because the token arrives later and registrar_ holds the listener for it.
  registrar_.emplace(Main::push_app_id, Main::push_client_id, main->pushUrl(""))._regist();
  setForDB("pushFlg", 1, true);
  dialogDisplayed = true;
}

bool MyOptIn::hasValidIDFA() const { return idfa_ && !idfa_->empty() && *idfa_ != kWithheldId; }

void MyOptIn::requestIDFA() {
  // Also drops the statusChanged listener, so another change does not request the id again.
  listeners_.clear();
  if (OSInfo::isWindows()) return dummyTimer_.start(kDummyDelayMs, [this] { onIDFA("Dummy_IDFA"); });
  listeners_.push_back(tracking().idArrived.connect([this](const std::string& id, bool) { onIDFA(id); }));
  listeners_.push_back(tracking().idFailed.connect([this] { onIDFA(""); }));
  tracking().requestId();
}

void MyOptIn::onIDFA(const std::string& idfa) {
  idfa_ = idfa;
  listeners_.clear();
  if (IDFACompletionCallback_) IDFACompletionCallback_(idfa);
  // dialogStep_ is STEP_IDFA only if the tracking question came first. Otherwise the push question
  // stays due until showOptInDialogs.
  if (dialogStep_ == Step::STEP_IDFA && std::exchange(shouldShowPushDialog_, false)) showPushDialog();
}

}  // namespace tovra
