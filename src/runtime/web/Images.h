// The pictures of web pages. Private to the web view, because it brings in Cairo.
#pragma once

#include <string_view>

#include "runtime/render/Pixels.h"

namespace rt {

/// Null for anything but a PNG or JPEG of a sensible size. Other formats, SVG above all, can name local
/// files.
Surface decodeImage(std::string_view bytes);

}  // namespace rt
