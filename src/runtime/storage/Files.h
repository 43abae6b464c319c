// Local files, by path. Nothing here throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt::files {

bool exists(const std::string& path);
/// Bytes, and milliseconds since 1970; both are 0 for a missing file.
std::int64_t size(const std::string& path);
std::int64_t modificationTime(const std::string& path);

std::optional<std::string> read(const std::string& path);

/// Both replace the file whole or leave it as it was, even if the power fails. A database that is open on a
/// replaced file goes on seeing the old one, so close it first.
[[nodiscard]] bool write(const std::string& path, std::string_view bytes);
[[nodiscard]] bool copy(const std::string& from, const std::string& to);

/// True if the file is gone afterwards.
bool remove(const std::string& path);

}  // namespace rt::files
