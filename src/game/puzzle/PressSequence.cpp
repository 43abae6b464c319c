#include "game/puzzle/PressSequence.h"

#include <algorithm>
#include <utility>

namespace tovra {
namespace {

void lightLamps(const rt::Clip& view, int presses) {
  OptionalClips(&view, "mc_pressLamp#").each([presses](int number, rt::Clip& lamp) {
    lamp.setVisible(number <= presses);
  });
}

}  // namespace

PressSequence::PressSequence(const rt::Layout& layout, Setup setup)
    : Lock(layout, setup.opens), setup_(std::move(setup)) {}

void PressSequence::checkPrearrangedItems() {
  Lock::checkPrearrangedItems();
  if (!setup_.buttons.names.empty()) addButtons(setup_.buttons, std::ranges::max(setup_.answer));
}

bool PressSequence::play_loop() {
  for (const int number : std::exchange(latched_, {})) {
    if (solved_ || full() || !accepts(number)) continue;
    presses_.push_back(number);
    lightLamps(*this, std::ssize(presses_));
    onPress(number);
  }
  if (!solved_ && full() && !showingPress()) judge();
  return Lock::play_loop();
}

void PressSequence::gimmicReset() {
  presses_.clear();
  lightLamps(*this, 0);
  solved_ = false;
}

void PressSequence::judge() {
  solved_ = presses_ == setup_.answer;
  if (solved_) return onSolved();
  onWrong();
  gimmicReset();
}

void PressSequence::onWrong() {
  notifyParentFalseAnim = 1;
  notifyParentTalkFlg = setup_.wrongTalk;
}

bool OrderedButtons::accepts(int number) const { return std::ranges::count(presses(), number) == 0; }

void OrderedButtons::gimmicReset() {
  PressSequence::gimmicReset();
  for (int number = 1; number <= buttonCount(); ++number) mark(number, false);
}

}  // namespace tovra
