/*
 * Steps through UTF-8 one character at a time: `firstSize` measures the one in front, `skip` drops
 * it, and the public functions repeat this.
 */
#include "runtime/text/Utf8.h"

namespace rt::utf8 {
namespace {

/// The bytes of the first character of a text that is not empty.
std::size_t firstSize(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte gives the length: 0xE3, which begins "あ", means 3. A sequence that is cut short
  // or broken counts byte by byte.
  const std::size_t size = lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (size > text.size()) return 1;
  for (std::size_t i = 1; i < size; ++i) {
    if ((text[i] & 0xC0) != 0x80) return 1;
  }
  return size;
}

std::string_view skip(std::string_view text, int count) {
  for (; count > 0 && !text.empty(); --count) text.remove_prefix(firstSize(text));
  return text;
}

}  // namespace

std::vector<std::string> split(std::string_view text) {
  std::vector<std::string> characters;
  for (; !text.empty(); text = skip(text, 1)) characters.emplace_back(text.substr(0, firstSize(text)));
  return characters;
}

int length(std::string_view text) {
  int count = 0;
  for (; !text.empty(); text = skip(text, 1)) ++count;
  return count;
}

std::string substring(std::string_view text, int first, int count) {
  text = skip(text, first);
  // Cuts off what follows the wanted part: ("abcd", 1, 2) leaves "bcd", then drops "d".
  text.remove_suffix(skip(text, count).size());
  return std::string(text);
}

}  // namespace rt::utf8
