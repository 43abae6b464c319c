// Base64 with the standard alphabet, padded, on one line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt::base64 {

std::string encode(std::string_view bytes);
/// Skips white space and does without padding. Gives nothing for any other text that is not Base64.
std::optional<std::string> decode(std::string_view text);

}  // namespace rt::base64
