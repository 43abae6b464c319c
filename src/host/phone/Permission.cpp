/*
 * Puts a yes-or-no question to the player and remembers the answer in a file. A request passes
 * through rt::later to ask, the buttons lead to answer, and the callback follows on a later turn,
 * after the app has been told that it is active again.
 */
#include "host/phone/Permission.h"

#include <tuple>

#include "runtime/App.h"
#include "runtime/core/Scheduler.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/Storage.h"
#include "runtime/text/TextField.h"

namespace tovra::host {

Permission::Permission(const std::string& name, std::string question, std::string explanation)
    : path_(rt::app().storage().privatePath("permission-" + name + ".txt")),
      question_(std::move(question)),
      explanation_(std::move(explanation)) {
  // A file with any other content counts as a refusal; only one that cannot be read leaves the
  // question open.
  if (const auto kept = rt::files::read(path_)) granted_ = kept->starts_with("granted");
}

void Permission::request(std::function<void()> done) {
  done_ = std::move(done);
  // While the dialog is open, a new request only replaces done_, so the latest callback gets the
  // answer.
  if (!dialog_) next_ = rt::later([this] { granted_.has_value() ? done_() : ask(); });
}

void Permission::ask() {
  dialog_.emplace("PhoneDialog", [] {});
  dialog_->clip().field("txt_question").setText(question_);
  dialog_->clip().field("txt_explanation").setText(explanation_);
  dialog_->onTap("button_allow", [this] { answer(true); });
  dialog_->onTap("button_deny", [this] { answer(false); });
  rt::app().deactivated.emit();
}

void Permission::answer(bool granted) {
  granted_ = granted;
  // If it cannot be kept, the next launch asks again.
  std::ignore = rt::files::write(path_, granted ? "granted\n" : "denied\n");
  dialog_.reset();
  rt::app().activated.emit();
  next_ = rt::later(done_);
}

}  // namespace tovra::host
