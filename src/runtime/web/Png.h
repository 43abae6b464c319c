// Turns a picture into a file that a web page can show.
#pragma once

#include <string>

namespace rt {

class BitmapData;
struct PlacedArtwork;

/// One pixel to the unit.
std::string encodePng(const BitmapData& picture);
/// The same for a library picture's art, on any thread.
std::string encodePng(const PlacedArtwork& art, int width, int height);

}  // namespace rt
