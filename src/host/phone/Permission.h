// Something that the phone asks the player once. The answer is kept in a small file beside the save.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/phone/SystemView.h"

namespace tovra::host {

class Permission {
 public:
  Permission(const std::string& name, std::string question, std::string explanation);

  /// Nothing until the player has answered.
  std::optional<bool> granted() const { return granted_; }
  /// Shows the dialog if there is no answer yet, with the app suspended behind it. `done` runs later.
  void request(std::function<void()> done);

 private:
  void ask();
  void answer(bool granted);

  const std::string path_, question_, explanation_;
  std::optional<bool> granted_;
  std::function<void()> done_;
  std::optional<SystemView> dialog_;
  rt::Connection next_;
};

}  // namespace tovra::host
