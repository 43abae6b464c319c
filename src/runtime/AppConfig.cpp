#include "runtime/AppConfig.h"

#include <filesystem>

#include "runtime/core/AssetError.h"

namespace rt {

std::string findInstallDir() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path programDir = fs::read_symlink("/proc/self/exe", error).parent_path();
  // In the build tree the programs lie beside share/; installed, they lie in bin/.
  for (const fs::path& prefix : {programDir, programDir.parent_path()}) {
    if (const fs::path folder = prefix / "share/tovra"; fs::is_directory(folder, error)) return folder;
  }
  throw AssetError("cannot find share/tovra in or beside " + programDir.string());
}

}  // namespace rt
