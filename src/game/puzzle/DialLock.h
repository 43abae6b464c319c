// A zoom view of dials, solved in any step in which each shows its answer. A wrong setting gets no reaction.
#pragma once

#include <span>

#include "game/puzzle/GIMMIC_BASE_NUMBER.h"
#include "game/puzzle/Lock.h"

namespace tovra {

class DialLock : public Lock {
 public:
  /// When the lock asks whether a dial is being spun, and so refuses an answer that is only passed through.
  enum class Guard { None, BeforeStep, AfterStep };

  struct Setup {
    std::string_view dials;  ///< with "#" for the number
    std::vector<int> answer;
    Guard guard = Guard::BeforeStep;
    LockButtons buttons;  ///< the dials' own names if they are tapped themselves
    Opens opens = Opens::Fragment;
    std::span<int> shows;  ///< where it leaves what each dial shows, for a picture of the lock on its box
  };

  void checkPrearrangedItems() override;
  bool play_loop() override;
  void gimmicReset() override;

 protected:
  DialLock(const rt::Layout& layout, Setup setup);

  void onButton(int number) override { dial(number).onTap(number); }
  GIMMIC_BASE_NUMBER& dial(int number) const { return *dials_.at(number - 1); }

 private:
  bool spinning() const;

  Setup setup_;
  std::vector<GIMMIC_BASE_NUMBER*> dials_;
};

}  // namespace tovra
