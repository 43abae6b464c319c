// A fresh folder that is removed, with all that it holds, when its owner is done with it.
#pragma once

#include <string>

namespace rt {

class TempFolder {
 public:
  /// Throws std::runtime_error if it cannot be made.
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace rt
