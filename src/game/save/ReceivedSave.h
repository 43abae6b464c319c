// A save that came from another device. Nothing of it is run or kept as it came: it is read only once it has
// shown itself to be a plain save, and what the game installs is a database that it writes itself.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "runtime/storage/Database.h"

namespace tovra::received {

/// Far more than a save reaches after the whole game, which is 12 KB (docs/save-data.md).
inline constexpr std::size_t kLargestSave = 256 << 10;

/// Writes the bytes to `scratch` and gives the rows of `table`, if the file is an undamaged database in the
/// rollback journal mode whose schema is that table alone, with its columns key, value and type.
std::optional<rt::SqlRows> rowsOf(const std::string& bytes, const std::string& scratch,
                                  const std::string& table);

/// Replaces `path` with a new database made by `createTable` that holds those rows of `table`.
[[nodiscard]] bool rewrite(const std::string& path, const std::string& createTable, const std::string& table,
                           const rt::SqlRows& rows);

}  // namespace tovra::received
