// What the zoom-view and item pop-ups have in common: a card that shows one of the stage's views, may lie
// over another pop-up, and passes on the talks and items that its view asks for.
#pragma once

#include <utility>

#include "game/pop/BasePop.h"

namespace tovra {

class ViewPop : public BasePop {
 public:
  /// 1 before an opening over another pop-up: a back button then stands in for the close button.
  void setSecondPopFlag(int num) { secondPopFlag = num; }
  void closeButtonHide() { closeButton->hide(); }
  void closeButtonView() { closeButton->show(); }
  /// A talk over the card has just ended: a tap on the background that was meant for it closes nothing.
  void restAfterTalk() { backgroundRest_ = kBackgroundRestFrames; }

  int secondPopFlag = 0;
  int notifyParentTalkFlg = 0;     ///< the host talk to start
  int notifyParentItemGetFlg = 0;  ///< the item gained
  int notifyParentAsideFlg = 0;    ///< the scene's note `mc_aside<n>` to show over the card

 protected:
  /// Binds the dialog, its close button, and the background, whose tap closes too.
  explicit ViewPop(const rt::Layout& layout);

  /// Shows the close button, or the back button on a second pop-up.
  void showWayOut();
  /// Once a frame, before the latched button is taken.
  void stepBackgroundRest() {
    if (backgroundRest_ > 0) --backgroundRest_;
  }

  /// Moves a view's raised field into a report. True if it was raised.
  static bool relay(int& field, int& report);

  template <class View>
  void relayQueuedItems(View& view) {
    if (!std::exchange(view.notifyParentNextItemGetFlg, 0)) return;
    notifyParentNextItemGetFlg = 1;
    while (view.isNextItem()) nextItemNoVec.push_back(view.getNextItemList());
  }

 private:
  static constexpr int kBackgroundRestFrames = 12;
  int backgroundRest_ = 0;  ///< frames until a tap on the background closes the card again
};

}  // namespace tovra
