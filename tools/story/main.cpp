// tovra-story ASSETS OUT: checks the text of every stage and joins it into the tables that the game reads.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "story/Story.h"

namespace {

void write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << text).flush()) throw std::runtime_error(path.string() + ": cannot be written\n");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tovra::story;
  if (argc != 3) {
    std::cerr << "usage: tovra-story ASSETS_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const auto stages = load(argv[1]);
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    write(out / "scenarioData.txt", scenarioTable(stages));
    write(out / "colorData.txt", colorTable(stages));
    write(out / "hintData.txt", hintTable(stages));
  } catch (const std::exception& error) {
    std::cerr << error.what();
    return 1;
  }
}
