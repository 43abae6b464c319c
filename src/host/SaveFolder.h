// The folder of a save, held for one running copy of the game.
#pragma once

#include <string>

namespace tovra::host {

class SaveFolder {
 public:
  /// Makes the folder if need be. Throws std::runtime_error if it cannot be written, or another copy holds
  /// it.
  explicit SaveFolder(std::string path);
  ~SaveFolder();
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  const std::string& path() const { return path_; }

  /// $XDG_DATA_HOME/tovra, or else ~/.local/share/tovra.
  static std::string usualPath();

 private:
  std::string path_;
  int lock_ = -1;
};

}  // namespace tovra::host
