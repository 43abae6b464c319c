// tovra-bench [SECTION [ARGUMENT...]]: runs one benchmark, or all the usual ones.
#include <algorithm>
#include <cstdio>
#include <exception>

#include "Bench.h"

namespace tovra::bench {
namespace {

// A section that is not `usual` runs only when it is named; it still appears in the usage text.
struct Section {
  std::string name;
  const char* help;
  void (*run)(const Arguments&);
  bool usual = true;
};

const Section kSections[] = {
    {"window", "launch, rest and being minimised, in a real window", benchWindow},
    {"play", "[SCRIPT] frame times and memory over the whole game", benchPlay},
    {"undrawn", "[SCRIPT] the whole game without drawing", benchUndrawnPlay},
    {"frames", "the renderer on one busy screen", benchFrames},
    {"library", "reading and rasterising all the art", benchLibrary},
    {"dense", "[SCRIPT] as play, at 1280 x 2240; only if asked for", benchDensePlay, false},
    {"build", "a clean build and a rebuild; only if asked for", benchBuild, false},
};

// With no arguments, it starts each usual section through a command of its own. Otherwise the
// first argument picks a section to run in this process, and an unknown name gives status 2.
int runSections(const Arguments& arguments) {
  if (arguments.empty()) {
    // Each has a process of its own, so that none inherits another's memory or caches.
    for (const Section& section : kSections) {
      if (section.usual) run(sectionCommand(section.name));
    }
    return 0;
  }
  const auto section = std::ranges::find(kSections, arguments.front(), &Section::name);
  if (section == std::end(kSections)) {
    std::fprintf(stderr, "usage: tovra-bench [SECTION]\n");
    for (const Section& each : kSections) std::fprintf(stderr, "  %-8s %s\n", each.name.c_str(), each.help);
    return 2;
  }
  // The section's name is dropped and the rest passed on: "window display" calls benchWindow with
  // just "display".
  section->run({arguments.begin() + 1, arguments.end()});
  return 0;
}

}  // namespace
}  // namespace tovra::bench

int main(int argc, char** argv) {
  try {
    // Skips the program's own name, so an empty list means that no section was asked for.
    return tovra::bench::runSections({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    // An exception from a section ends here with status 1, distinct from the 2 of a wrong name.
    std::fprintf(stderr, "tovra-bench: %s\n", error.what());
    return 1;
  }
}
