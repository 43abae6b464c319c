// How a save value is written into the two text columns of its row (docs/save-data.md).
#pragma once

#include <string>

#include "game/save/SaveValue.h"

namespace tovra::SaveCodec {

struct Encoded {
  std::string type;
  std::string value;
  bool operator==(const Encoded&) const = default;
};

/// Also fills the holes of a list, so that the live value is the one that was written.
Encoded encode(SaveValue& value);
/// Undefined for an unknown type code.
SaveValue decode(const Encoded& encoded);

/// Whether the row would have to be written again. Scalars compare loosely: "5" is 5, and "" is 0.
bool differs(const SaveValue& stored, const SaveValue& live);

}  // namespace tovra::SaveCodec
