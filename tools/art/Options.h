// The command line of tovra-art.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"

namespace tovra::art {

struct Options {
  /// Throws std::runtime_error for a command line that makes no sense.
  static Options parse(std::vector<std::string> arguments);
  static const char* usage();

  std::string assets = TOVRA_SOURCE_ASSETS;
  std::vector<std::string> names;
  std::string output;
  std::vector<std::string> frames, withs;  ///< each gives a cell of its own
  std::vector<std::string> only, hide, show, gotos;
  std::optional<rt::Rect> box;
  double zoom = 0;  ///< 0: chosen to suit the picture
  int columns = 0;
  std::uint32_t ground = 0x8A8CA0;
  bool areas = false, grid = false, tree = false, list = false, check = false, exportSvg = false,
       help = false;
};

}  // namespace tovra::art
