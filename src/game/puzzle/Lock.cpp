/*
 * Binds a lock view's buttons to `onButton` by number and reports the solving through flags that
 * the pop-up reads.
 */
#include "game/puzzle/Lock.h"

namespace tovra {

Lock::Lock(const rt::Layout& layout, Opens opens) : KAKUDAI_BASE(layout), opens_(opens) {
  notifyParenResetButton = true;
}

void Lock::addButtons(const LockButtons& setup, int count) {
  for (rt::Clip* clip : numberedChildren(*this, setup.names, count))
    addButton(*clip, setup.pressScale, setup.sound);
}

void Lock::addButton(rt::Clip& button, double pressScale, std::string_view sound) {
  buttons_.push_back(&button);
  // The number is read after the push, so the first button gets 1.
  makeButton(
      button, [this, number = buttonCount()] { onButton(number); }, pressScale, sound);
}

void Lock::setButtonsEnabled(bool enabled) {
  for (rt::Clip* clip : buttons_) clip->setInputEnabled(enabled);
}

void Lock::onSolved() {
  setButtonsEnabled(false);
  notifyParentClearFlg = 1;
  // Raised beside the clear flag, never instead of it.
  if (opens_ == Opens::InnerBox) notifyParentNotClearFlg = 1;
}

}  // namespace tovra
