// The pop-up in which the player looks at a stage's zoom views and solves their locks. It makes the views at
// its first opening and keeps them, with their puzzle state, until the scene ends. One view is shown and
// stepped; those that it was opened from wait on a stack.
#pragma once

#include <array>

#include "game/data/Pro.h"
#include "game/pop/ViewPop.h"

namespace tovra {

class KAKUDAI_BASE;

class KakudaiPop : public ViewPop {
 public:
  /// How long a solved lock stays in sight before the view that it belongs to comes back.
  static constexpr int HAKO_DERAY_CNT = 36;

  explicit KakudaiPop(const rt::Layout& layout);

  /// On an open pop-up it shows the view over the present one. A view that the stage lacks is ignored.
  void kakudaiPopOpen(const std::string& stageTag, int kakudaiNo);
  void play_loop() override;
  /// Closes the pop-up, provided that the shown view is idle.
  void popClose(bool viewIdle);
  void frameEnd() override;
  void remove() override;

  // The drag of a slot item, for views that follow it.
  void isDownItem(int itemNo, double posX, double posY);
  void isMoveItem(int itemNo, double posX, double posY);
  void isUpItem(int itemNo, double posX, double posY);
  /// Whether the shown view takes the dropped item.
  bool isHitTestItem(int itemNo, rt::Clip& obj);
  /// Whether the item was let go over the pop-up's frame, rather than beside it on the shaded scene.
  bool holds(const rt::DisplayObject& dragged) const;

  /// A drop has solved the view: its box opens.
  void clearPopOpen();
  /// The stage is cleared: vanish without an animation.
  void clearPopClose() { frameEnd(); }

  /// From a solve until its box has opened and play goes on. There is no leaving the view meanwhile.
  bool isSolving() const { return solving; }

  // While another pop-up lies over this one, and after it or a talk.
  void hitAreaFalse();
  void hitAreaTrue();
  void oldPopFunc();
  bool backButtonFlg() const;

  /// Both are null or 0 while no view is on show.
  KAKUDAI_BASE* shownView() const { return view(dispKakudaiNo); }
  int shownViewNo() const { return dispKakudaiNo; }

  int notifyParentClearFlg = 0;      ///< the box effect that clears the stage has ended
  int notifyParentItemUseClear = 0;  ///< the drop just tested solves the view
  int notifyParentStopObj = 0;       ///< the stage's zoom area to retire when the pop-up closes
  int notifyParentKakudaiClose = 0;  ///< the view asks to be closed
  int notifyParentNonTouchFlg = 0;   ///< a solve has begun: no dragging of items
  int notifyParentTouchFlg = 0;      ///< it did not clear the stage: dragging again
  int notifyParentLayerBackFlg = 0;  ///< the view that an item opened is being left

 private:
  KAKUDAI_BASE* view(int kakudaiNo) const;
  void createViews(const std::string& stageTag);
  void offerSkip();
  void onSkip();

  void readReports(KAKUDAI_BASE& shown);
  void lockInput(bool locked);
  void endBoxEffect(KAKUDAI_BASE& shown);
  void openNested(int kakudaiNo);
  bool stepSolve(KAKUDAI_BASE& solved);
  void leaveView(bool viewIdle);
  void stepBack();
  void pushView(int kakudaiNo);
  KAKUDAI_BASE& popView();
  void reportLayerBack();

  void sampleShake();
  void stepShake();
  void stopShake();

  rt::Clip& sizeDummy;
  rt::Clip& clearButton;
  std::array<std::shared_ptr<KAKUDAI_BASE>, Pro::KAKUDAI_TYPE_MAX + 1> views;
  bool viewsCreated = false;
  int dispKakudaiNo = 0;
  std::vector<int> dispKakudaiNoVec;
  bool shaking = false;
  std::size_t shakeFrame = 0;
  bool solving = false;
  bool solveWaiting = false;
  int solveWaitCnt = 0;
};

}  // namespace tovra
