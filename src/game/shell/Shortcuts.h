// The calls that scenes, pop-ups and stages make all the time, without the way through `game()`.
#pragma once

#include <string_view>

#include "game/shell/BitmapDataMaster.h"
#include "game/shell/IFScene.h"
#include "game/shell/TapHandler.h"

namespace rt {
class Bitmap;
class Container;
}  // namespace rt

namespace tovra {

/// What most buttons shrink to.
inline constexpr double kButtonShrink = 0.9;
inline constexpr double kNoShrink = 1;

void playSE(std::string_view id);
void stopSE(std::string_view id);

/// A picture from the cache; null, and reported, if the library lacks it.
Picture gameBmp(std::string_view name, double scale = 1);
/// Adds a bitmap that shows that picture, centred on the holder's origin.
rt::Bitmap& addCentredBmp(rt::Container& holder, std::string_view name, double scale = 1);

/// A plain tap, with no shrinking and no sound.
void onTap(rt::DisplayObject& clip, TapHandler handler);
/// A button; the sound "" is silence.
void makeButton(rt::Container& clip, TapHandler handler, double pressScale = kButtonShrink,
                std::string_view sound = "SE_BUTTON");
/// The key of the clip that the event hit, 0 without one.
int keyOf(const rt::PointerEvent& event);

/// Drops the tap handlers of a tree, then takes it apart and off its parent.
void dispose(rt::DisplayObject& tree);
/// Empties and stops a placeholder where it stands. Its own tap handlers stay.
void emptyClip(rt::Container& placeholder);

/// Move a part out to the top or the bottom edge of a tall screen.
void holdToTop(rt::DisplayObject& part);
void holdToBottom(rt::DisplayObject& part);

/// The interstitials for an idle player and for one who comes back.
void allowInterstitials(bool allowed);

/// Changes scene, and then sounds the button: a scene that is left may stop every effect.
void leaveTo(SceneClass scene);

/// Whole frames in that many seconds.
int framesIn(double seconds);

}  // namespace tovra
