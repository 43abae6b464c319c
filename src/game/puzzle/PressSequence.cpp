/*
 * Collects presses and compares them with the answer. Taps are latched between frames; the next
 * step records them in order, and a full sequence is judged once the last press has been shown.
 */
#include "game/puzzle/PressSequence.h"

#include <algorithm>
#include <utility>

namespace tovra {

void lightLamps(const rt::Clip& holder, const std::vector<int>& presses) {
  OptionalClips(&holder, "mc_pressLamp#").each([&presses](int number, rt::Clip& lamp) {
    const bool lit = number <= std::ssize(presses);
    lamp.setVisible(lit);
    if (lit)
      OptionalClips(&lamp, "mc_mark#").each([pressed = presses[number - 1]](int button, rt::Clip& mark) {
        mark.setVisible(button == pressed);
      });
  });
}

void markPressed(const OptionalClips& marks, const std::vector<int>& presses) {
  marks.each(
      [&presses](int number, rt::Clip& mark) { mark.setVisible(std::ranges::count(presses, number) > 0); });
}

// The base is built first, so `opens` is read before `setup` is moved from.
PressSequence::PressSequence(const rt::Layout& layout, Setup setup)
    : Lock(layout, setup.opens), setup_(std::move(setup)) {}

void PressSequence::checkPrearrangedItems() {
  Lock::checkPrearrangedItems();
  // An answer of 3, 1, 3 makes three buttons. With names given, the answer must not be empty.
  if (!setup_.buttons.names.empty()) addButtons(setup_.buttons, std::ranges::max(setup_.answer));
}

bool PressSequence::play_loop() {
  // With three presses wanted and four latched, the fourth is dropped.
  for (const int number : std::exchange(latched_, {})) {
    if (solved_ || full() || !accepts(number)) continue;
    presses_.push_back(number);
    showWrongSign(false);
    lightLamps(*this, presses_);
    onPress(number);
  }
  if (!solved_ && full() && !showingPress()) judge();
  return Lock::play_loop();
}

void PressSequence::dispReset() {
  Lock::dispReset();
  showWrongSign(false);
}

void PressSequence::gimmicReset() {
  presses_.clear();
  lightLamps(*this, presses_);
  showWrongSign(false);
  solved_ = false;
}

void PressSequence::showWrongSign(bool shown) { tovra::setVisible(findClip("mc_wrongSign"), shown); }

void PressSequence::judge() {
  solved_ = presses_ == setup_.answer;
  if (solved_) return onSolved();
  // Called while the wrong presses are still recorded. The reset hides the sign, so it is shown
  // last.
  onWrong();
  gimmicReset();
  // A view without a talk for it tells the player here, until the next press.
  showWrongSign(true);
}

void PressSequence::onWrong() {
  notifyParentFalseAnim = 1;
  notifyParentTalkFlg = setup_.wrongTalk;
}

// Input goes off only when a press is recorded, so one button can be latched twice before that.
bool OrderedButtons::accepts(int number) const { return std::ranges::count(presses(), number) == 0; }

void OrderedButtons::gimmicReset() {
  PressSequence::gimmicReset();
  for (int number = 1; number <= buttonCount(); ++number) mark(number, false);
}

}  // namespace tovra
