/*
 * Forwards short calls to the managers reached through `game()`. Nothing is cached here: a manager
 * is looked up at the moment of the call, so it must exist by then. Taps take two routes: onTap()
 * registers with the click manager, while makeButton() goes through the button manager, which also
 * gets the press scale and the sound.
 */
#include "game/shell/Shortcuts.h"

#include "game/data/Pro.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/ButtonManager.h"
#include "game/shell/Main.h"
#include "game/shell/McInBmpDisposer.h"
#include "game/shell/MyClickManager.h"
#include "game/shell/SceneController.h"
#include "game/toolkit/SoundMaster.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Bitmap.h"

namespace tovra {

void playSE(std::string_view id) { game().soundMaster->playSE(id); }
void stopSE(std::string_view id) { game().soundMaster->stopSE(id); }

Picture gameBmp(std::string_view name, double scale) {
  return game().bitmapDataMaster->getGameBmp(name, scale);
}

rt::Bitmap& addCentredBmp(rt::Container& holder, std::string_view name, double scale) {
  // The holder shares ownership of the bitmap, so the returned reference is good only while
  // something still holds it.
  rt::Bitmap& bitmap = holder.addChild(std::make_shared<rt::Bitmap>(gameBmp(name, scale)));
  bitmap.centre();
  return bitmap;
}

void onTap(rt::DisplayObject& clip, TapHandler handler) {
  game().myClickManager->addEventListener(clip, std::move(handler));
}

void makeButton(rt::Container& clip, TapHandler handler, double pressScale, std::string_view sound) {
  game().buttonManager->addEventListenerDownUp(clip, std::move(handler), pressScale);
  game().buttonManager->changeSoundEfect(clip, std::string(sound));
}

int keyOf(const rt::PointerEvent& event) { return game().myClickManager->getKey(event); }

void dispose(rt::DisplayObject& tree) {
  // This walks the tree to find the handlers, so it has to run while the children are still
  // attached.
  game().myClickManager->removeEventListenerAll(tree);
  game().mcInBmpDisposer->deleteDisplayObject(tree);
}

void emptyClip(rt::Container& placeholder) {
  game().mcInBmpDisposer->deleteDisplayObject(placeholder, false);
}

// Both shifts are relative to where the part stands, so a second call on the same part moves it
// out twice as far.
void holdToTop(rt::DisplayObject& part) { part.setY(part.y() - game().pro->dispCorrectionY); }
void holdToBottom(rt::DisplayObject& part) { part.setY(part.y() + game().pro->dispCorrectionY); }

void allowInterstitials(bool allowed) {
  game().adManager->setHouchiOn(allowed);
  game().adManager->setChudanFukkiOn(allowed);
}

void leaveTo(SceneClass scene) {
  game().sceneController->toScene(scene);
  playSE("SE_BUTTON");
}

int framesIn(double seconds) { return rt::toInt(game().fps * seconds); }

}  // namespace tovra
