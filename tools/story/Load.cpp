/*
 * Reads the stage table and gives each stage the script from the folder that bears its name. The
 * regular cast is parsed first, because every script is completed from it. Mistakes in the scripts
 * are gathered over all folders and thrown together, while a fault in the cast file or an
 * unreadable stage table ends the run at once.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/data/Tables.h"
#include "story/Story.h"

namespace tovra::story {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Error(path.string() + ":1: cannot be read\n");
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<Stage> listStages(const fs::path& stageTable) {
  std::vector<Stage> stages;
  std::istringstream lines(read(stageTable));
  std::string rest;
  std::getline(lines, rest);
  // Takes the first two fields of a line and skips the rest. The list ends at the first line that
  // does not start with a number.
  for (Stage stage; lines >> stage.number >> stage.tag; std::getline(lines, rest)) stages.push_back(stage);
  return stages;
}

// Stage 3 with the tag ABC is looked for in "03_abc".
std::string folderName(const Stage& stage) {
  std::string name = (stage.number < 10 ? "0" : "") + std::to_string(stage.number) + "_" + stage.tag;
  // std::tolower is undefined for negative values, which a plain char may have.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

/// Adds the plates of the regular cast who speak in the script.
void castSpeakers(Script& script, const Script& regulars) {
  // These three are never looked up among the plates.
  std::set<std::string> seen = {kNarrator, Tables::MAIN_CHARACTER_NAME, Tables::PARTNER_NAME};
  std::string errors;
  for (const Section& section : script.sections) {
    for (const Row& row : section.rows) {
      // A name is noted at its first row, so a missing plate is reported once. A plate of the
      // script's own goes before that of the regular cast.
      if (!seen.insert(row.speaker).second || script.speaker(row.speaker)) continue;
      if (const Speaker* regular = regulars.speaker(row.speaker)) {
        script.speakers.push_back(*regular);
      } else {
        errors += script.file + ":" + std::to_string(row.line) + ": " + row.speaker +
                  " has no name plate; give one under [speakers]\n";
      }
    }
  }
  if (!errors.empty()) throw Error(errors);
}

void loadScript(const fs::path& file, const Script& regulars, std::vector<Stage>& stages) {
  // Compares the folder's name with the one made from each stage.
  const auto stage = std::ranges::find(stages, file.parent_path().filename().string(), folderName);
  if (stage == stages.end()) throw Error(file.string() + ":1: its folder is not named after a stage\n");
  stage->script = parse(read(file), file.string());
  castSpeakers(stage->script, regulars);
}

}  // namespace

std::vector<Stage> load(const std::string& assetsFolder) {
  const fs::path assets = assetsFolder;
  const fs::path castFile = assets / "stages" / "speakers.txt";
  const Script regulars = parse(read(castFile), castFile.string());
  auto stages = listStages(assets / "textfile" / "stageData.txt");

  std::string errors;
  // A directory is listed in no fixed order; the set sorts it, so the messages come in the same
  // order on each run.
  for (const fs::path& folder : std::set<fs::path>(fs::directory_iterator(assets / "stages"), {})) {
    try {
      // Entries without a story are passed over, among them the cast file itself.
      if (fs::exists(folder / "story.txt")) loadScript(folder / "story.txt", regulars, stages);
    } catch (const Error& error) {
      errors += error.what();
    }
  }
  if (!errors.empty()) throw Error(errors);
  return stages;
}

}  // namespace tovra::story
