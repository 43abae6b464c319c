/*
 * Makes a folder with a unique name and deletes it on destruction.
 */
#include "runtime/storage/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace rt {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "tovra-XXXXXX") {
  // mkdtemp writes the final name over the X's in path_.
  if (!::mkdtemp(path_.data())) throw std::runtime_error("cannot make the temporary folder " + path_);
}

TempFolder::~TempFolder() {
  // Passing an error code keeps remove_all from throwing file system errors out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace rt
