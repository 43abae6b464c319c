// Small helpers for clips and pictures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/BitmapDataMaster.h"
#include "runtime/display/Geometry.h"

namespace rt {
class Clip;
class Container;
class DisplayObject;
class Shape;
class TextField;
}  // namespace rt

namespace tovra::Tutility {

/// Switches the input of a clip and of everything inside it.
void toEnabled(rt::DisplayObject& mc, bool enabled);
/// Switches off the input of the direct children; those in `except` still take taps, as a whole.
void mcExceptAllMouseEnaChildFalse(rt::Container& mc, const std::vector<const rt::DisplayObject*>& except);

void _stopAllMovieClips(rt::Container& dc);
void _playAllMovieClips(rt::Container& dc);
/// One frame on, and from the last to the first.
void mcNextFrame(rt::Clip& mc);

/// One step of a fade to that alpha; true when it has arrived.
bool fadeTo(rt::DisplayObject& mc, double alpha, double step);

void showAndPlay(rt::Clip& mc, std::string_view label);
/// Hides a clip and stops it on frame 1.
void hideAndRewind(rt::Clip& mc);
/// Shown, with everything that holds it, on the screen.
bool inSight(const rt::DisplayObject& object);

/// Makes a one-line text smaller, from `fullSize` down, until it fits its field.
void setFittedText(rt::TextField& field, std::string_view text, int fullSize);

/// That region of a clip, in its own coordinates, as a picture.
Picture mcToBitmapData(const rt::DisplayObject& mc, const rt::Rect& region, double scale = 1);
Picture bitmapDataResize(const Picture& picture, double scale);
/// Keeps a picture as a PNG file in the app's folder, or deletes it. The save key "bitmapNos" lists the
/// numbers of those that are kept. False if the file could not be written or deleted.
bool bitmapDataSave(const rt::BitmapData& picture, int number);
bool bitmapDataDelete(int number);

/// Fills a sector of a circle. Its angles are degrees, clockwise from three o'clock.
void ougiCircle(rt::Shape& graphics, rt::Point centre, double radius, double from, double to,
                std::uint32_t rgb);
/// Tints a clip toward 0xRRGGBB by a share from 0 to 1.
void changeColor(rt::DisplayObject& mc, std::uint32_t rgb, double share);

/// Whole-number forms of `MyUtil::xGetRandom` and `MyUtil::numberFormat`.
int getRandom(int nMin, int nMax);
std::string getCommaString(int n);

}  // namespace tovra::Tutility
