/*
 * Runs a row of dials as one lock: each step moves the dials, copies out what they show, compares
 * them in order with the answer and then steps the base lock.
 */
#include "game/puzzle/DialLock.h"

#include <algorithm>

namespace tovra {

DialLock::DialLock(const rt::Layout& layout, Setup setup)
    : Lock(layout, setup.opens),
      setup_(std::move(setup)),
      dials_(numberedChildren<GIMMIC_BASE_NUMBER>(*this, setup_.dials, std::ssize(setup_.answer))) {}

void DialLock::checkPrearrangedItems() {
  Lock::checkPrearrangedItems();
  for (auto* piece : dials_) piece->startInit();
  addButtons(setup_.buttons, std::ssize(dials_));
}

bool DialLock::play_loop() {
  // BeforeStep knows only taps from earlier steps, so the second of two quick taps can still solve
  // in its own step; AfterStep counts that tap and refuses.
  bool refused = setup_.guard == Guard::BeforeStep && spinning();
  for (auto* piece : dials_) piece->play_loop();
  for (std::size_t i = 0; i < setup_.shows.size() && i < dials_.size(); ++i)
    setup_.shows[i] = dials_[i]->getViewStr();
  if (setup_.guard == Guard::AfterStep) refused = spinning();
  if (!refused && std::ranges::equal(dials_, setup_.answer, &GIMMIC_BASE_NUMBER::gimmicCheck)) onSolved();
  return Lock::play_loop();
}

void DialLock::gimmicReset() {
  for (auto* piece : dials_) piece->gimmicReset();
}

bool DialLock::spinning() const { return std::ranges::any_of(dials_, &GIMMIC_BASE_NUMBER::isRendaCheck); }

}  // namespace tovra
