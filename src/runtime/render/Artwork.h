// A piece of vector art, ready for the rasteriser.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/display/Geometry.h"

namespace rt {

struct Canvas;

struct Artwork {
  std::string svg;     ///< a whole document
  Rect box;            ///< its view box
  std::uint64_t hash;  ///< of the document: equal art shares its rasters

  /// On any thread. The library wrote the document, so it parses; what cannot be drawn stays blank.
  void paint(const Canvas& canvas) const;
};

}  // namespace rt
