// The text of the stages as its writers keep it (docs/story-format.md), with the line that each row came
// from.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tovra::story {

/// The speaker of a row without a name plate.
inline constexpr char kNarrator[] = "空白";

struct Row {
  int line = 0;
  std::string speaker;
  std::string text;  ///< "@" breaks a line
  std::vector<std::string> tags;

  /// It gives or takes an item, and is not shown.
  bool isItemRow() const;
};

struct Section {
  int line = 0;
  std::string name;
  std::vector<Row> rows;
};

struct Hint {
  int line = 0;
  std::string title;
  std::string text;
};

struct Speaker {
  std::string name;
  int plate = 0;
};

/// One file.
struct Script {
  std::string file;
  std::vector<Section> sections;
  std::vector<Hint> hints;
  std::vector<Speaker> speakers;

  const Section* section(std::string_view name) const;
  const Speaker* speaker(std::string_view name) const;
};

struct Stage {
  int number = 0;
  std::string tag;
  /// Empty for a stage without text. Its speakers include those of the regular cast who speak in it.
  Script script;
};

/// Every mistake found, one to a line, as "file:line: what is wrong".
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// `file` only names the text in messages. Throws Error.
Script parse(std::string_view text, const std::string& file);

/// Every stage of the stage table under that folder, in order. Throws Error.
std::vector<Stage> load(const std::string& assetsFolder);

/// The tables that the game reads (docs/data-files.md).
std::string scenarioTable(const std::vector<Stage>& stages);
std::string colorTable(const std::vector<Stage>& stages);
std::string hintTable(const std::vector<Stage>& stages);

}  // namespace tovra::story
