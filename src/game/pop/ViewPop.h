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

  int secondPopFlag = 0;
  int notifyParentTalkFlg = 0;     ///< the host talk to start
  int notifyParentItemGetFlg = 0;  ///< the item gained

 protected:
  /// Binds the dialog, its close button, and the background, whose tap closes too.
  explicit ViewPop(const rt::Layout& layout);

  /// Shows the close button, or the back button on a second pop-up.
  void showWayOut();

  /// Moves a view's raised field into a report. True if it was raised.
  static bool relay(int& field, int& report);

  template <class View>
  void relayQueuedItems(View& view) {
    if (!std::exchange(view.notifyParentNextItemGetFlg, 0)) return;
    notifyParentNextItemGetFlg = 1;
    while (view.isNextItem()) nextItemNoVec.push_back(view.getNextItemList());
  }
};

}  // namespace tovra
