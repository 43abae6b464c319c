// The game scene's pop-ups: it makes them at first need, stacks them, keeps the list of the open ones, and
// switches off a view while another pop-up lies over it. What their reports mean is up to the scene.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/pop/OpenPopManager.h"

namespace rt {
class Clip;
}

namespace tovra {

class AdFailurePop;
class AfterVideoPop;
class BasePop;
class EndCardPop;
class EndingPop;
class ItemPop;
class KakeraGetPop;
class KakudaiPop;
class LinePop;
class MenuPop;
class NotePop;
class ResultPop;
class SharePop;
class SwitchPop;
struct PlayScreen;

class PlayPops {
 public:
  PlayPops(rt::Clip& scene, PlayScreen& screen);

  /// False if the library has no menu.
  bool createMenuPop();
  // Each gives the pop-up, having made it if this is its first need.
  KakeraGetPop& createKakeraGetPop();
  AfterVideoPop& createAfterVideoPop();
  ResultPop& createResultPop();
  EndCardPop& createEndCardPop();
  EndingPop& createEndingPop();
  AdFailurePop& createAdFailurePop();
  LinePop& createLinePop();
  SharePop& createSharePop();
  SwitchPop& createSwitchPop();

  /// Open a view; over another pop-up it gets a back button in place of its close button.
  void openKakudai(int kakudaiNo);
  void openItem(int itemNo);
  /// The player gains the item, and is shown it.
  void gainAndShowItem(int itemNo);
  /// The same, but it is shown only when the item now on show has been closed.
  void gainAndQueueItem(int itemNo);
  /// A zoom view that an item asked for lies over that item.
  void raiseKakudaiOverItem();
  /// The puzzle is over: the zoom view and the item vanish, with no animation.
  void dismissViews();

  void list(const BasePop& pop);
  const OpenPopManager& openList() const { return openPopManager_; }
  /// Whether anything that keeps a dropped item from the stage is open.
  bool anyOpen() const;

  /// Once a frame, in this order: takes closed pop-ups off the list, then switches off covered ones.
  void popCloseCheck();
  void anotherPopCheck();

  void remove();

  NotePop& notePop;
  ItemPop& itemPop;
  KakudaiPop& kakudaiPop;
  // Null until they are made.
  std::shared_ptr<MenuPop> menuPop;
  std::shared_ptr<KakeraGetPop> kakeraGetPop;
  std::shared_ptr<AfterVideoPop> afterVideoPop;
  std::shared_ptr<ResultPop> resultPop;
  std::shared_ptr<EndCardPop> endCardPop;
  std::shared_ptr<EndingPop> endingPop;
  std::shared_ptr<AdFailurePop> adFailurePop;
  std::shared_ptr<LinePop> linePop;
  std::shared_ptr<SharePop> sharePop;
  std::shared_ptr<SwitchPop> switchPop;

 private:
  template <class Pop, class... Args>
  Pop& create(std::shared_ptr<Pop>& pop, const char* clipName, Args... args);
  /// The made pop-ups that lie above everything else, bottom first.
  std::vector<BasePop*> laterPops() const;
  void laterPopAllLayerRaise();
  void unlist(const BasePop& pop);
  bool secondPopCheck() const { return openPopManager_.totalPopNum() > 0; }
  bool itemPopStateCheck(const BasePop& pop) const;
  bool covered(const BasePop& pop) const;
  void lowPopCloseFalse();
  void lowerKakudai();
  bool takeClose(BasePop* pop);
  void tellTutorialOfItemClose();
  void oldPopOpen();

  rt::Clip& scene_;
  PlayScreen& screen_;
  OpenPopManager openPopManager_;
  std::deque<int> itemsToShow_;  ///< already in the slots
};

}  // namespace tovra
