// A zoom view of buttons that must be pressed in a sequence. It is judged when the last press is in; a wrong
// one shakes the view and starts afresh. A hidden child `mc_wrongSign` then says so, until the next press or
// until the view is left.
#pragma once

#include "game/puzzle/Lock.h"

namespace tovra {

/// Shows a lamp `mc_pressLamp<i>` of `holder` for each press. One that holds a mark for each button,
/// `mc_mark1`..., shows the button pressed. A view that shows another's lock lights its lamps so too.
void lightLamps(const rt::Clip& holder, const std::vector<int>& presses);
/// Shows mark n of `marks` while button n has been pressed in the sequence under way: a box in the room shows
/// its lock so.
void markPressed(const OptionalClips& marks, const std::vector<int>& presses);

class PressSequence : public Lock {
 public:
  struct Setup {
    std::vector<int> answer;
    /// Buttons 1 up to the highest number of the answer. Left without names, the view adds its own.
    LockButtons buttons;
    int wrongTalk = 0;  ///< the host talk that follows a wrong sequence
    Opens opens = Opens::Fragment;
  };

  void checkPrearrangedItems() override;
  bool play_loop() override;
  void dispReset() override;
  /// The word on a wrong sequence goes with the view: the lock is met again afresh.
  void left() override { showWrongSign(false); }
  void gimmicReset() override;

  /// The presses of the sequence under way, or of the one that solved it.
  const std::vector<int>& presses() const { return presses_; }

 protected:
  PressSequence(const rt::Layout& layout, Setup setup);

  void onButton(int number) override { latched_.push_back(number); }
  /// Whether the press counts.
  virtual bool accepts(int /*number*/) const { return true; }
  /// A press has been recorded.
  virtual void onPress(int /*number*/) {}
  /// True while the view still shows the last press. The sequence is not judged until it is done.
  virtual bool showingPress() const { return false; }
  virtual void onWrong();

 private:
  bool full() const { return presses_.size() == setup_.answer.size(); }
  void judge();
  void showWrongSign(bool shown);

  Setup setup_;
  std::vector<int> latched_;
  std::vector<int> presses_;
  bool solved_ = false;
};

/// A sequence in which each button is pressed once, and stays down until the sequence is judged.
class OrderedButtons : public PressSequence {
 public:
  void gimmicReset() override;

 protected:
  using PressSequence::PressSequence;

  /// Shows a button as pressed, or as free again. Unless a view does otherwise, its input goes off and on.
  virtual void mark(int number, bool pressed) { button(number).setInputEnabled(!pressed); }
  bool accepts(int number) const override;
  void onPress(int number) override { mark(number, true); }
};

}  // namespace tovra
