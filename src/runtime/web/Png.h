// Turns a picture into a file that a web page can show.
#pragma once

#include <string>

namespace rt {

class BitmapData;

/// One pixel to the unit.
std::string encodePng(const BitmapData& picture);

}  // namespace rt
