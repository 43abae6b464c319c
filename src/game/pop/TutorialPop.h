// The lessons of the first stages and of the map, as panels laid over the screen. Each is asked for by a flag
// of `Pro`. Six hold the host's input until their close button is tapped; three stay out of the way until the
// host reports that the player has done what they ask.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class Main;

class TutorialPop : public rt::Clip {
 public:
  explicit TutorialPop(const rt::Layout& layout);

  /// Sets the overlay up; only the first call counts.
  void tutoOpen();
  /// True while a panel holds the host's input.
  bool play_loop();

  /// Both are true where NO lesson applies.
  bool isTutorialStage() const;
  bool isTutorialMap() const;
  /// The map has revealed its new pins: asks for the lesson on them, if there is one.
  void requestMapLesson();
  /// The lessons that point at the slots keep out of sight while a talk or an item's card covers the room.
  void stepAside(bool covered);

  // The host's reports.
  int notifyKakudaiCloseFlg = 0;  ///< the item pop-up has closed
  int notifySwipeCloseFlg = 0;    ///< an item has been used
  int notifyHistoryCloseFlg = 0;  ///< something on the map has been tapped

 private:
  void stepItemLessons();
  void stepHistoryLesson();
  void stepHeldLessons();
  rt::Clip& closeButton(int key) const;

  Main& main;
  rt::Clip& kakudaiPanel = clip("mc_kakudai");
  rt::Clip& swipePanel = clip("mc_swipe");
  rt::Clip& historyPanel = clip("mc_history");
  bool opened = false;
  bool isDisp = false;
  int buttonFlg = 0;
  int closeNum = 0;  ///< how often the item pop-up has closed
};

}  // namespace tovra
