/*
 * Keeps the menu and its two link dialogs for a host scene, steps them each frame and turns the
 * menu's reports into actions. A report is a field that the menu sets on a tap; reading it with
 * exchange also resets it, so one tap acts once. create must have succeeded before open or
 * play_loop, which use the pointers unchecked, while remove skips those that are null.
 */
#include "game/pop/MenuHost.h"

#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "game/shell/Shortcuts.h"
#include "game/shell/SysUtil.h"

namespace tovra {

bool followMenuLinks(BasePop& menu) {
  // The map wins if both are set, and the title's report is then left unread.
  const bool toMap = std::exchange(menu.notifyParentOnMap, 0);
  if (toMap || std::exchange(menu.notifyParentOnTitle, 0)) {
    leaveTo(toMap ? SceneClass::SelectScene : SceneClass::TitleScene);
    return false;
  }
  if (std::exchange(menu.notifyParentOnTwitter, 0)) SysUtil::openOfficialTwitter();
  if (std::exchange(menu.notifyParentOnReview, 0)) SysUtil::openReview();
  return true;
}

std::shared_ptr<BasePop> createPopIn(rt::Clip& holder, std::string_view className) {
  // Made before the holder is emptied, so a failure leaves the holder's content in place.
  auto pop = rt::create<BasePop>(className);
  if (!pop) {
    game().sceneController->toScene(SceneClass::TitleScene);
    return nullptr;
  }
  emptyClip(holder);
  holder.addChild(pop);
  return pop;
}

void stepHostedPop(BasePop& pop) {
  pop.play_loop();
  if (pop.closePopFlag) pop.hide();
}

bool MenuHost::create(rt::Clip& host) {
  // The chain stops at the first pop-up that fails, and the later ones are not made.
  return (menuPop = createPopIn(host.clip("mc_popArea"), "MenuPop")) &&
         (linePop = createPopIn(host.clip("mc_popArea_line"), "LinePop")) &&
         (sharePop = createPopIn(host.clip("mc_popArea_share"), "SharePop"));
}

void MenuHost::open() { menuPop->popOpen(); }

void MenuHost::play_loop() {
  // Stepped before the reports are read, so a dialog opened below gets its first step in the next
  // frame.
  for (BasePop* pop : {sharePop.get(), linePop.get(), menuPop.get()}) stepHostedPop(*pop);
  if (!followMenuLinks(*menuPop)) return;
  if (std::exchange(menuPop->notifyParentOnShare, 0)) {
    sharePop->popOpen();
    sharePop->reloadShareContents(game().saveDataManager->stageSelectNo());
  }
  if (std::exchange(menuPop->notifyParentOnLine, 0)) linePop->popOpen();
  menuPop->notifyParentChangeWriteSpeed = 0;  // the menu has stored it, and nobody is talking here
}

void MenuHost::remove() {
  for (BasePop* pop : {menuPop.get(), linePop.get(), sharePop.get()}) {
    if (pop) pop->remove();
  }
}

}  // namespace tovra
