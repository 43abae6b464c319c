/*
 * Percent-encodes text, splits variables and addresses into parts, and resolves links. The parsers
 * rely on `takeUntil`, which cuts the head off a view and leaves the stop character at its front,
 * so that the next step can test which one it was. Variables are decoded as they are parsed, while
 * the parts of a `Url` stay encoded. `resolveUrl` builds its result from the parsed base.
 */
#include "runtime/net/Url.h"

#include <algorithm>
#include <charconv>

namespace rt {
namespace {

constexpr auto kNone = std::string_view::npos;

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

bool isUnreserved(char c) {
  return isUpper(c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("-_.~").find(c) != kNone;
}

std::string lowerCase(std::string_view text) {
  std::string lower;
  for (const char c : text) lower += isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

/// The byte that `text` begins by escaping.
std::optional<char> escapedByte(std::string_view text) {
  if (text.size() < 3 || text[0] != '%') return std::nullopt;
  unsigned byte = 0;
  // Both digits must be used up: "%4G" stops after the 4, so it is no escape.
  if (std::from_chars(&text[1], text.data() + 3, byte, 16).ptr != text.data() + 3) return std::nullopt;
  return static_cast<char>(byte);
}

/// Takes from `text` all that comes before the first of `stops`.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
  const std::string_view head = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(head.size());
  return head;
}

}  // namespace

std::string urlEncode(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // Unsigned, because a negative `char` would give a negative index into the digits. The byte
    // 0xE9 becomes "%E9".
    const auto byte = static_cast<unsigned char>(c);
    encoded += isUnreserved(c) ? std::string{c} : std::string{'%', kDigits[byte >> 4], kDigits[byte & 15]};
  }
  return encoded;
}

std::string urlDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const auto byte = escapedByte(text);
    decoded += byte.value_or(text[0] == '+' ? ' ' : text[0]);
    // An escape uses up three bytes and anything else one, so "%2B" gives a plus that is not read
    // again as a blank.
    text.remove_prefix(byte ? 3 : 1);
  }
  return decoded;
}

std::optional<UrlVariables> UrlVariables::parse(std::string_view text) {
  UrlVariables variables;
  while (!text.empty()) {
    const std::string_view pair = takeUntil(text, "&");
    if (!text.empty()) text.remove_prefix(1);
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    if (equals == kNone) return std::nullopt;
    // Split first and decoded after, so an escaped "&" or "=" stays inside its name or value. A
    // repeated name keeps its first place but takes the last value: "a=1&b=2&a=3" gives a=3, b=2.
    variables.set(urlDecode(pair.substr(0, equals)), urlDecode(pair.substr(equals + 1)));
  }
  return variables;
}

std::string UrlVariables::encode() const {
  std::string text;
  for (const auto& [name, value] : pairs_) {
    if (!text.empty()) text += '&';
    text += urlEncode(name) + "=" + urlEncode(value);
  }
  return text;
}

void UrlVariables::set(std::string_view name, std::string value) {
  const auto found = std::ranges::find(pairs_, name, &Pairs::value_type::first);
  if (found == pairs_.end()) {
    pairs_.emplace_back(name, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

bool UrlVariables::has(std::string_view name) const {
  return std::ranges::find(pairs_, name, &Pairs::value_type::first) != pairs_.end();
}

std::string UrlVariables::get(std::string_view name) const {
  const auto found = std::ranges::find(pairs_, name, &Pairs::value_type::first);
  return found == pairs_.end() ? "" : found->second;
}

std::optional<Url> Url::parse(std::string_view text) {
  // The unsigned parameter keeps bytes from 0x80 up from comparing as negative and so passing for
  // control characters.
  if (std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; })) return std::nullopt;
  Url url;
  url.scheme = lowerCase(takeUntil(text, ":"));
  if ((url.scheme != "http" && url.scheme != "https") || !text.starts_with("://")) return std::nullopt;
  text.remove_prefix(3);

  const std::string_view authority = takeUntil(text, "/?#");
  const std::size_t at = authority.rfind('@');
  url.host = lowerCase(at == kNone ? authority : authority.substr(at + 1));
  if (url.host.empty()) return std::nullopt;

  url.path = takeUntil(text, "?#");
  if (url.path.empty()) url.path = "/";
  if (text.starts_with('?')) url.query = takeUntil(text, "#").substr(1);
  return url;
}

std::string resolveUrl(std::string_view base, std::string_view reference) {
  const std::string link(reference);
  const std::size_t mark = link.find_first_of(":/?#");
  const auto page = Url::parse(base);
  // A ":" before any "/", "?" or "#" means that the link names its own scheme, so it is returned
  // as it is. "a/b:c" is still relative.
  if (!page || (mark != std::string::npos && link[mark] == ':')) return link;
  if (link.starts_with("//")) return page->scheme + ":" + link;
  if (link.empty() || link.starts_with('#')) return std::string(base.substr(0, base.find('#'))) + link;

  const std::string origin = page->scheme + "://" + page->host;
  if (link.starts_with('/')) return origin + link;
  if (link.starts_with('?')) return origin + page->path + link;
  // With the path "/a/b/c" the folder is "/a/b"; "../d" cuts it to "/a" and gives "/a/d". At the
  // root the folder is empty, and further "../" steps are just dropped.
  std::string folder = page->path.substr(0, page->path.rfind('/'));
  while (reference.starts_with("./") || reference.starts_with("../")) {
    if (reference.starts_with("../") && !folder.empty()) folder.erase(folder.rfind('/'));
    reference.remove_prefix(reference.find('/') + 1);
  }
  return origin + folder + "/" + std::string(reference);
}

}  // namespace rt
