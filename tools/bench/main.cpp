// tovra-bench [SECTION...]: runs the named benchmarks, or all of them.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "Bench.h"

namespace {

struct Section {
  std::string_view name;
  void (*run)();
};

constexpr Section kSections[] = {
    {"frames", tovra::bench::benchFrames},
    {"library", tovra::bench::benchLibrary},
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  for (const std::string_view name : wanted) {
    if (std::ranges::count(kSections, name, &Section::name) > 0) continue;
    std::fprintf(stderr, "tovra-bench: the sections are");
    for (const Section& section : kSections) std::fprintf(stderr, " %s", section.name.data());
    std::fprintf(stderr, "\n");
    return 2;
  }
  try {
    for (const Section& section : kSections) {
      if (wanted.empty() || std::ranges::count(wanted, section.name) > 0) section.run();
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tovra-bench: %s\n", error.what());
    return 1;
  }
}
