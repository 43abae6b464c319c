// How long the compiler takes, in a copy of the sources and with no compiler cache.
#include <thread>

#include "Bench.h"
#include "runtime/storage/TempFolder.h"

namespace tovra::bench {
namespace {

constexpr double kCleanTarget = 300, kRebuildTarget = 15;  // seconds

}  // namespace

void benchBuild(const Arguments&) {
  const std::string cores = std::to_string(std::thread::hardware_concurrency());
  heading("Building everything, tests and sounds too, on " + cores + " cores");
  const rt::TempFolder copy;
  // The build folder is not among these, so the first build starts from nothing. A new top-level
  // folder that the build needs must be added here.
  run("cd " + shellWord(TOVRA_SOURCE) + " && cp -r CMake* assets cmake packaging src tests tools " +
      shellWord(copy.path()));
  // The preparation is timed too, so the clean figure includes configuring. If either step fails,
  // run throws and no figure is printed.
  const auto secondsFor = [&](const std::string& preparation) {
    const std::string command = "cd " + shellWord(copy.path()) + " && export CCACHE_DISABLE=1 && (" +
                                preparation + " && cmake --build build/release -j " + cores + ") >/dev/null";
    return milliseconds([&] { run(command); }) / 1000;
  };
  report("a clean build", secondsFor("cmake --preset release"), "s", kCleanTarget);
  // Needs the finished build above. An empty line is appended to both files, so both really
  // change.
  report("after editing one stage's code and text",
         secondsFor("echo | tee -a src/game/stages/03_charm.cpp assets/stages/03_charm/story.txt"), "s",
         kRebuildTarget);
}

}  // namespace tovra::bench
