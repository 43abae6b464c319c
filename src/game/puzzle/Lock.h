// What the lock views share: buttons that the player presses, and what solving or failing reports.
#pragma once

#include "game/puzzle/KAKUDAI_BASE.h"

namespace tovra {

/// The children that work a lock, numbered from 1.
struct LockButtons {
  std::string_view names;  ///< with "#" for the number
  double pressScale = kButtonShrink;
  std::string_view sound = "SE_BUTTON";
};

enum class Opens {
  Fragment,  ///< solving it clears the stage
  InnerBox,  ///< it opens a box, and play goes on
};

class Lock : public KAKUDAI_BASE {
 protected:
  /// A lock has a reset button unless its constructor takes it away.
  Lock(const rt::Layout& layout, Opens opens);

  /// Registers `count` buttons, which call `onButton`.
  void addButtons(const LockButtons& setup, int count);
  void addButton(rt::Clip& button, double pressScale, std::string_view sound);
  /// Between frames, so it only latches.
  virtual void onButton(int number) = 0;
  rt::Clip& button(int number) const { return *buttons_.at(number - 1); }
  int buttonCount() const { return static_cast<int>(buttons_.size()); }
  void setButtonsEnabled(bool enabled);

  /// Switches the buttons off and reports the solving. A lock that does something else overrides it.
  virtual void onSolved();

 private:
  Opens opens_;
  std::vector<rt::Clip*> buttons_;
};

}  // namespace tovra
