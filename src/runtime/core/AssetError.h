// The error for an asset that is malformed, or needed and missing.
#pragma once

#include <stdexcept>

namespace rt {

/// Its message names the file and line, or the missing name.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rt
