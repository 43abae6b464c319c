// The table of the driver's words. Any file in this folder adds to it:
//
//   const Word kJump{"jump", "TARGET [FRAMES]", [](Driver& driver, const Arguments& arguments) { ... }};
//   const BusyCheck kPopUps{[] { return aPopUpIsMoving(); }};
#pragma once

#include "drive/Driver.h"

namespace tovra::drive {

class Word {
 public:
  using Action = void (*)(Driver&, const Arguments&);

  /// `usage` names the arguments: one in brackets may be left out, and "..." at the end allows any more.
  Word(std::string name, std::string usage, Action action);

  /// Null for an unknown word.
  static const Word* named(const std::string& name);
  /// Fails if the number of arguments does not fit the usage.
  void run(Driver& driver, const Arguments& arguments) const;

 private:
  std::string name_, usage_;
  Action action_;
};

/// While any check holds, such as that a pop-up is opening or closing, a gesture on a named target waits.
struct BusyCheck {
  explicit BusyCheck(bool (*isBusy)());
  static bool anyHolds();
};

/// Splits a line at blanks, keeping what stands in double quotes together, and drops its comment.
Arguments splitLine(std::string_view line);

/// Both fail for anything but a number; a count is whole and not negative.
double numberFrom(std::string_view text);
int countFrom(std::string_view text);

}  // namespace tovra::drive
