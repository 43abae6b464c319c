/*
 * Binds the named children of the scene's clip once, and tells which items and zoom views the
 * stage has by looking up library names built from stageTag. The tag must therefore be set before
 * a name is asked for, and stage before an item is gained.
 */
#include "game/scene/play/PlayScreen.h"

#include "game/pop/TutorialPop.h"
#include "game/puzzle/STAGE_BASE.h"
#include "game/scene/play/AfterMC.h"
#include "game/scene/play/ConversationWindow.h"
#include "game/scene/play/Hud.h"
#include "game/scene/play/ItemWakuManager.h"
#include "runtime/App.h"
#include "runtime/library/Library.h"

namespace tovra {

PlayScreen::PlayScreen(rt::Clip& scene)
    : header(scene.child<Header>("mc_header")),
      footer(scene.child<Footer>("mc_footer")),
      slots(scene.child<ItemWakuManager>("mc_itemWakuManager")),
      window(scene.child<ConversationWindow>("mc_window")),
      after(scene.child<AfterMC>("mc_after")),
      tutorial(scene.child<TutorialPop>("mc_tutorial")),
      beginFade(scene.child<FadeMC>("mc_beginFade")),
      statFade(scene.clip("mc_statFade")),
      titleCall(scene.clip("mc_titleCall")),
      stageArea(scene.clip("mc_stageArea")),
      opArea(scene.clip("mc_opArea")) {}

void PlayScreen::showPuzzleControls(bool shown) {
  slots.visibleChangeAll(shown);
  footer.changeGimicButtonVisible(shown);
}

void PlayScreen::itemGetFunc(int itemNo) {
  if (!hasItem(itemNo)) return;
  // The stage is told even if the slots are full and the item was discarded.
  slots.itemSet(itemNo);
  stage->getItemNo(itemNo);
}

bool PlayScreen::tutorialApplies() const { return !tutorial.isTutorialStage(); }

std::string PlayScreen::kakudaiName(int kakudaiNo) const {
  return "KAKUDAI_" + stageTag + "_" + std::to_string(kakudaiNo);
}

std::string PlayScreen::itemName(int itemNo) const {
  return "ITEM_" + stageTag + "_" + std::to_string(itemNo);
}

bool PlayScreen::hasKakudai(int kakudaiNo) const {
  return rt::app().library().hasClip(kakudaiName(kakudaiNo));
}

bool PlayScreen::hasItem(int itemNo) const {
  const rt::Library& library = rt::app().library();
  // Either will do: for tag 12 and item 3 that is a clip ITEM_12_3 or a picture BMP_ITEM_12_3, the
  // name that ItemMC loads.
  return library.hasClip(itemName(itemNo)) || library.hasPicture("BMP_" + itemName(itemNo));
}

}  // namespace tovra
