// The few operations on plain text that the services' formats are made of.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovra::texts {

inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// False, and nothing changes, if `part` is not there.
inline bool replaceFirst(std::string& text, std::string_view part, std::string_view replacement) {
  const std::size_t at = text.find(part);
  if (at == std::string::npos) return false;
  text.replace(at, part.size(), replacement);
  return true;
}

/// The items between commas, without the empty ones.
inline std::vector<std::string> splitList(std::string_view text) {
  std::vector<std::string> items;
  while (!text.empty()) {
    const std::string_view item = text.substr(0, text.find(','));
    if (!item.empty()) items.emplace_back(item);
    text.remove_prefix(item.size() + (item.size() < text.size() ? 1 : 0));
  }
  return items;
}

inline std::string joinList(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text;
}

}  // namespace tovra::texts
