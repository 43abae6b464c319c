/*
 * Makes, stacks and closes the pop-ups over the puzzle. Opening a view hides the close buttons of
 * the views below, then enters it in openPopManager_, which is asked later whether a view is
 * covered. Pop-ups report by flags that are read and cleared here: popCloseCheck takes closed ones
 * off the list, wakes the views beneath and opens the next queued item, and anotherPopCheck then
 * switches off what is still covered. oldPopFlag links the two, marking a view that was covered
 * and must be restored.
 */
#include "game/scene/play/PlayPops.h"

#include <algorithm>
#include <utility>

#include "game/pop/AdFailurePop.h"
#include "game/pop/AfterVideoPop.h"
#include "game/pop/EndCardPop.h"
#include "game/pop/EndingPop.h"
#include "game/pop/ItemPop.h"
#include "game/pop/KakeraGetPop.h"
#include "game/pop/KakudaiPop.h"
#include "game/pop/LinePop.h"
#include "game/pop/MenuPop.h"
#include "game/pop/NotePop.h"
#include "game/pop/ResultPop.h"
#include "game/pop/SharePop.h"
#include "game/pop/SwitchPop.h"
#include "game/pop/TutorialPop.h"
#include "game/scene/play/AfterMC.h"
#include "game/scene/play/PlayScreen.h"
#include "game/shell/Main.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/Tutility.h"

namespace tovra {
namespace {

using Pops = std::vector<BasePop*>;

constexpr int kItemsBeforeMergeLesson = 2;

Pops thoseMade(Pops pops) {
  std::erase(pops, nullptr);
  return pops;
}

/// A view that gives several items has them shown one by one, each when the one before is closed.
void handOutNextItem(ViewPop& pop) {
  if (!pop.notifyParentNextItemGetFlg) return;
  // With 3 and 5 waiting, the first close reports 3 and keeps the flag, the second reports 5 and
  // clears it.
  if (!pop.nextItemNoVec.empty()) {
    pop.notifyParentItemGetFlg = pop.nextItemNoVec.front();
    pop.nextItemNoVec.pop_front();
  }
  if (pop.nextItemNoVec.empty()) pop.notifyParentNextItemGetFlg = 0;
}

}  // namespace

PlayPops::PlayPops(rt::Clip& scene, PlayScreen& screen)
    : notePop(scene.child<NotePop>("pop_note")),
      itemPop(scene.child<ItemPop>("pop_item")),
      kakudaiPop(scene.child<KakudaiPop>("pop_kakudai")),
      scene_(scene),
      screen_(screen) {}

bool PlayPops::createMenuPop() {
  menuPop = rt::create<MenuPop>("MenuPop");
  if (menuPop) scene_.clip("mc_popArea").addChild(menuPop);
  return menuPop != nullptr;
}

template <class Pop, class... Args>
Pop& PlayPops::create(std::shared_ptr<Pop>& pop, const char* clipName, Args... args) {
  if (pop) return *pop;
  pop = rt::make<Pop>(clipName, args...);
  scene_.addChild(pop);
  // The ending is not among the later pop-ups, so even when made last it ends up beneath them.
  laterPopAllLayerRaise();
  return *pop;
}

void PlayPops::laterPopAllLayerRaise() {
  for (BasePop* later : laterPops()) scene_.bringToFront(*later);
}

KakeraGetPop& PlayPops::createKakeraGetPop() { return create(kakeraGetPop, "KakeraGetPop"); }
AfterVideoPop& PlayPops::createAfterVideoPop() {
  return create(afterVideoPop, "AfterVideoPop", screen_.stageNo);
}
ResultPop& PlayPops::createResultPop() { return create(resultPop, "ResultPop"); }
EndCardPop& PlayPops::createEndCardPop() { return create(endCardPop, "EndCardPop"); }
EndingPop& PlayPops::createEndingPop() { return create(endingPop, "EndingPop"); }
AdFailurePop& PlayPops::createAdFailurePop() { return create(adFailurePop, "AdFailurePop"); }
LinePop& PlayPops::createLinePop() { return create(linePop, "LinePop"); }
SharePop& PlayPops::createSharePop() { return create(sharePop, "SharePop"); }
SwitchPop& PlayPops::createSwitchPop() { return create(switchPop, "SwitchPop"); }

Pops PlayPops::laterPops() const {
  // This is also the stacking order: each is brought to the front in turn, so the switch pop-up,
  // if made, ends on top.
  return thoseMade({kakeraGetPop.get(), afterVideoPop.get(), resultPop.get(), endCardPop.get(),
                    adFailurePop.get(), linePop.get(), sharePop.get(), switchPop.get()});
}

void PlayPops::openKakudai(int kakudaiNo) {
  if (!screen_.hasKakudai(kakudaiNo)) return;
  // Asked before the call to list below, which would make the view count itself.
  kakudaiPop.setSecondPopFlag(secondPopCheck());
  lowPopCloseFalse();
  // It may lie switched off under the very item that asks for this view.
  if (std::exchange(kakudaiPop.oldPopFlag, 0)) Tutility::toEnabled(kakudaiPop, true);
  kakudaiPop.kakudaiPopOpen(screen_.stageTag, kakudaiNo);
  list(kakudaiPop);
}

void PlayPops::openItem(int itemNo) {
  if (!screen_.hasItem(itemNo)) return;
  // An item view that is already listed keeps its flag, since the count would now include the view
  // itself.
  if (!itemPopStateCheck(itemPop)) itemPop.setSecondPopFlag(secondPopCheck());
  lowPopCloseFalse();
  lowerKakudai();
  itemPop.itemPopOpen(screen_.stageTag, itemNo);
  list(itemPop);
}

void PlayPops::gainAndShowItem(int itemNo) {
  screen_.itemGetFunc(itemNo);
  openItem(itemNo);
}

void PlayPops::gainAndQueueItem(int itemNo) {
  if (!screen_.hasItem(itemNo)) return;
  screen_.itemGetFunc(itemNo);
  // The item is in its slot at once; only the view waits, until popCloseCheck sees a pop-up close.
  itemsToShow_.push_back(itemNo);
}

void PlayPops::dismissViews() {
  kakudaiPop.clearPopClose();
  itemPop.frameEnd();
  unlist(kakudaiPop);
  unlist(itemPop);
}

void PlayPops::raiseKakudaiOverItem() {
  // The flag also records that the zoom view is raised, so a second call does nothing until
  // lowerKakudai has cleared it.
  if (std::exchange(itemPop.notifyParentLayerResetFlg, 1)) return;
  scene_.setChildIndex(kakudaiPop, scene_.childIndex(itemPop));
}

void PlayPops::lowerKakudai() {
  if (!std::exchange(itemPop.notifyParentLayerResetFlg, 0)) return;
  scene_.setChildIndex(kakudaiPop, scene_.childIndex(screen_.after));
  // If it stays open, it is now the covered one.
  if (itemPopStateCheck(itemPop)) list(itemPop);
}

void PlayPops::lowPopCloseFalse() {
  if (itemPopStateCheck(itemPop)) itemPop.closeButtonHide();
  if (itemPopStateCheck(kakudaiPop)) kakudaiPop.closeButtonHide();
}

void PlayPops::list(const BasePop& pop) { openPopManager_.addPopList(pop.name()); }
void PlayPops::unlist(const BasePop& pop) { openPopManager_.deletePopList(pop.name()); }
bool PlayPops::itemPopStateCheck(const BasePop& pop) const {
  return openPopManager_.itemPopCheck(pop.name());
}

bool PlayPops::covered(const BasePop& pop) const {
  return pop.inputEnabled() && openPopManager_.isAnotherPopOpen(pop.name());
}

bool PlayPops::anyOpen() const {
  // Asks the pop-ups themselves, not the list. The share, line and switch pop-ups are not asked,
  // so they never make this true.
  const Pops pops =
      thoseMade({&notePop, &itemPop, &kakudaiPop, menuPop.get(), kakeraGetPop.get(), resultPop.get(),
                 afterVideoPop.get(), adFailurePop.get(), endingPop.get(), endCardPop.get()});
  return std::ranges::any_of(pops, &BasePop::isDisp);
}

bool PlayPops::takeClose(BasePop* pop) {
  // Reading clears the flag, so one close is counted once; a pop-up not yet made is simply not
  // closed.
  if (!pop || !std::exchange(pop->closePopFlag, 0)) return false;
  unlist(*pop);
  return true;
}

void PlayPops::popCloseCheck() {
  bool closed = takeClose(&kakudaiPop);
  if (std::exchange(kakudaiPop.notifyParentLayerBackFlg, 0)) lowerKakudai();
  if (takeClose(&itemPop)) {
    closed = true;
    if (screen_.tutorialApplies()) tellTutorialOfItemClose();
  }
  for (BasePop* pop : Pops{menuPop.get(), sharePop.get(), linePop.get(), switchPop.get(), endCardPop.get(),
                           endingPop.get()}) {
    // No short circuit here: the flag of each pop-up in the loop must be taken even after another
    // has closed.
    closed |= takeClose(pop);
  }
  if (!closed) return;
  handOutNextItem(kakudaiPop);
  handOutNextItem(itemPop);
  // Comes before the next item opens, because openItem must hide the close button that this may
  // have given back to the zoom view.
  oldPopOpen();
  if (itemsToShow_.empty() || itemPopStateCheck(itemPop)) return;
  openItem(itemsToShow_.front());
  itemsToShow_.pop_front();
}

void PlayPops::tellTutorialOfItemClose() {
  screen_.tutorial.notifyKakudaiCloseFlg = 1;
  Pro& pro = *game().pro;
  // The count must be exactly two, and the reset keeps the next close from starting the lesson
  // again.
  if (pro.stageDollItemGetNum != kItemsBeforeMergeLesson) return;
  pro.stageDollItemGetNum = 0;
  pro.tutoMergeFlg = 1;
  screen_.tutorial.play_loop();
}

void PlayPops::anotherPopCheck() {
  if (covered(kakudaiPop)) {
    kakudaiPop.hitAreaFalse();
    Tutility::toEnabled(kakudaiPop, false);
    kakudaiPop.oldPopFlag = 1;
  }
  // The item view keeps its input and is only marked, so that oldPopOpen gives its close button
  // back.
  if (covered(itemPop)) itemPop.oldPopFlag = 1;
}

// A view that is still covered is switched off again before the frame ends.
void PlayPops::oldPopOpen() {
  if (std::exchange(kakudaiPop.oldPopFlag, 0)) {
    kakudaiPop.hitAreaTrue();
    if (!kakudaiPop.isSolving()) kakudaiPop.closeButtonView();
    kakudaiPop.oldPopFunc();
    Tutility::toEnabled(kakudaiPop, true);
  }
  if (std::exchange(itemPop.oldPopFlag, 0)) itemPop.closeButtonView();
}

void PlayPops::remove() {
  for (BasePop* pop : thoseMade({&notePop, &itemPop, &kakudaiPop, endingPop.get(), menuPop.get()}))
    pop->remove();
  for (BasePop* pop : laterPops()) pop->remove();
}

}  // namespace tovra
