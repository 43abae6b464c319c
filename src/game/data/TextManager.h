// Reads the shipped data files of textfile/ in the background, and keeps their text for `Tables`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tovra {

class TextLoader;

class TextManager {
 public:
  TextManager();
  ~TextManager();

  /// Starts to load the file, in place of any earlier load of that name. A file that cannot be read is
  /// reported to the host by name, and never counts as loaded.
  void addFile(const std::string& fileName);
  bool isLoaded(std::string_view fileName) const;
  /// The trimmed text, its lines parted by carriage returns; "" until the file has loaded.
  std::string getLoadText(std::string_view fileName) const;
  void clearAllText();

 private:
  std::map<std::string, std::unique_ptr<TextLoader>, std::less<>> loaders_;
};

}  // namespace tovra
