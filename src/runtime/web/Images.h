// The pictures of web pages. Private to the web view, because it brings in Cairo.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/render/Pixels.h"

namespace rt {

/// Null for anything but a PNG or JPEG of a sensible size, and for one of more than `mostPixels`. Other
/// formats, SVG above all, can name local files.
Surface decodeImage(std::string_view bytes, std::int64_t mostPixels);

}  // namespace rt
