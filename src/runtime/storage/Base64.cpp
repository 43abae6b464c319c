/*
 * Regroups bytes into letters of six bits and back. Both directions push their input into `bits`
 * from the right, and `held` counts the low bits there that are still to be written out.
 */
#include "runtime/storage/Base64.h"

namespace rt::base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";

}  // namespace

std::string encode(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int held = 0;
  for (const unsigned char byte : bytes) {
    // Older bits may run off the top, since only the lowest `held` ones still matter.
    bits = bits << 8 | byte;
    for (held += 8; held >= 6; held -= 6) text += kAlphabet[bits >> (held - 6) & 63];
  }
  // Two or four bits left over are filled up with zeros: "A" gives 010000 and 01, which becomes
  // 010000, so "QQ==".
  if (held > 0) text += kAlphabet[bits << (6 - held) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> decode(std::string_view text) {
  std::string bytes;
  unsigned bits = 0;
  int held = 0;
  bool padded = false;
  for (const char letter : text) {
    if (kWhiteSpace.find(letter) != std::string_view::npos) continue;
    if (letter == '=') {
      padded = true;
      continue;
    }
    const std::size_t value = kAlphabet.find(letter);
    // After the first '=' only more of them or white space may follow.
    if (padded || value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<unsigned>(value);
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes += static_cast<char>(bits >> held);
    }
  }
  if (held == 6) return std::nullopt;  // a last letter on its own is not even one byte
  return bytes;
}

}  // namespace rt::base64
