/*
 * Loads text files through the runtime's storage and hands their text out by file name. addFile
 * creates a loader whose callback stores the normalised text once the read succeeds; until then
 * isLoaded is false and getLoadText gives "".
 */
#include "game/data/TextManager.h"

#include <optional>

#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"
#include "runtime/storage/Storage.h"

namespace tovra {
namespace {

// Both CR LF and a lone LF become one CR, so "a\r\nb\nc" gives "a\rb\rc".
std::string normalised(std::string_view text) {
  std::string lines;
  char previous = 0;
  for (const char c : text) {
    if (c != '\n' || previous != '\r') lines += c == '\n' ? '\r' : c;
    previous = c;
  }
  return MyUtil::trim(lines);
}

}  // namespace

/// One file, from the request to its text.
class TextLoader {
 public:
  explicit TextLoader(const std::string& fileName)
      : request_(
            rt::app().storage().loadText("textfile/" + fileName, [this](std::optional<std::string> text) {
              if (text) loadText = normalised(*text);
            })) {}

  std::optional<std::string> loadText;

 private:
  // Declared after loadText, so that the text member exists before the request starts and its
  // callback can write to it.
  rt::Connection request_;
};

TextManager::TextManager() = default;

TextManager::~TextManager() = default;

void TextManager::addFile(const std::string& fileName) {
  loaders_[fileName] = std::make_unique<TextLoader>(fileName);
}

bool TextManager::isLoaded(std::string_view fileName) const {
  const auto found = loaders_.find(fileName);
  // Tests that a text is present, not its length, so an empty file counts as loaded.
  return found != loaders_.end() && found->second->loadText;
}

std::string TextManager::getLoadText(std::string_view fileName) const {
  return isLoaded(fileName) ? *loaders_.find(fileName)->second->loadText : "";
}

void TextManager::clearAllText() {
  for (auto& [name, loader] : loaders_) loader->loadText.reset();
}

}  // namespace tovra
