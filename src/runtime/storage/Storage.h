// The app's two folders: its private one, and the one that it was shipped in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Signal.h"

namespace rt {

class Storage {
 public:
  Storage(std::string privateDir, std::string installDir, std::optional<std::int64_t> freeSpace = {});

  /// Paths for Files.h and Database.h.
  std::string privatePath(std::string_view name) const;
  std::string installPath(std::string_view name) const;

  /// Free bytes on the volume of the private folder, or of another.
  std::int64_t freeSpace() const { return freeSpace(privateDir_); }
  std::int64_t freeSpace(const std::string& folder) const;

  /// Reads a shipped UTF-8 file, such as "textfile/stageData.txt", and calls `done` later with its text less
  /// any byte order mark. A file that cannot be read is reported as missing and gives no text.
  Connection loadText(std::string_view name, std::function<void(std::optional<std::string>)> done) const;

 private:
  std::string privateDir_, installDir_;
  std::optional<std::int64_t> freeSpace_;
};

}  // namespace rt
