// Text is UTF-8 and is counted in characters, never in bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt::utf8 {

/// The characters of a text, each as a text of its own. A stray byte counts as one character.
std::vector<std::string> split(std::string_view text);
int length(std::string_view text);
/// Up to `count` characters from character `first` on.
std::string substring(std::string_view text, int first, int count);

}  // namespace rt::utf8
