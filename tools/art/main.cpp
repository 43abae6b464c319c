// tovra-art: shows clips, pictures and shared drawings straight from their sources (docs/clip-format.md).
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "Sheet.h"
#include "runtime/core/AssetError.h"

namespace tovra::art {
namespace {

using Entry = rt::Library::Entry;

// A file counts as a pattern because it can stand for many entries.
bool isPattern(const std::string& name) {
  return name.find_first_of("*?[") != std::string::npos || name.ends_with(".svg");
}

// For a file the source is compared, which has a colon after the path: 'hud.svg' becomes
// '*hud.svg:*' and fits 'ui/hud.svg:12'. Finding nothing is an error, so a mistyped name does not
// pass as an empty result.
std::vector<Entry> entriesMatching(const rt::Library& library, const std::string& pattern) {
  std::vector<Entry> entries = library.entries();
  std::erase_if(entries, [&](const Entry& entry) {
    return pattern.ends_with(".svg") ? !matches('*' + pattern + ":*", entry.source)
                                     : !matches(pattern, entry.name);
  });
  if (entries.empty()) throw rt::AssetError("nothing is named " + pattern);
  return entries;
}

/// Prints or builds what the names match, and gives the number of faults.
int survey(rt::Library& library, const Options& options) {
  int faults = 0;
  for (const std::string& pattern : options.names) {
    for (const Entry& entry : entriesMatching(library, pattern)) {
      if (options.list) std::printf("%-32s %s\n", entry.name.c_str(), entry.source.c_str());
      try {
        // What is built is dropped; only the exception matters. It is caught for each entry, so
        // one run reports the faults of them all. What is no clip is tried as a picture.
        if (options.check && !library.layout(entry.name)) library.picture(entry.name);
      } catch (const rt::AssetError& error) {
        std::fprintf(stderr, "%s (in %s)\n", error.what(), entry.name.c_str());
        ++faults;
      }
    }
  }
  return faults;
}

std::vector<Subject> gatherSubjects(rt::Library& library, const Options& options) {
  std::vector<Subject> subjects;
  const auto add = [&](const std::string& name) {
    // An empty list becomes one empty string, so the loops below run at least once. Two --with and
    // three frames make six subjects for a name, with the frames changing fastest.
    const auto orNone = [](const std::vector<std::string>& list) {
      return list.empty() ? std::vector<std::string>(1) : list;
    };
    for (const std::string& with : orNone(options.withs)) {
      for (const std::string& frame : orNone(options.frames))
        subjects.emplace_back(library, options, name, with, frame);
    }
  };
  for (const std::string& name : options.names) {
    // Markup is tested first, since it may contain the characters of a pattern. An error in a name
    // given outright ends the run, while one met through a pattern only leaves that entry out.
    if (name.starts_with('<') || !isPattern(name)) {
      add(name);
      continue;
    }
    for (const Entry& entry : entriesMatching(library, name)) {
      // SVG never draws these by themselves; they only serve other elements.
      if (entry.tag.ends_with("Gradient") || entry.tag == "clipPath" || entry.tag == "mask" ||
          entry.tag == "pattern")
        continue;
      try {
        add(entry.name);
      } catch (const rt::AssetError& error) {  // Some parts need variables from their users.
        std::fprintf(stderr, "left out %s: %s\n", entry.name.c_str(), error.what());
      }
    }
  }
  if (subjects.empty()) throw rt::AssetError("nothing to draw");
  return subjects;
}

// Gives the exit status, 0 or 1. Help comes before the library is opened, so it needs no assets.
int run(const Options& options) {
  if (options.help) return std::fputs(Options::usage(), stdout) < 0;
  rt::Library library(options.assets);
  if (options.list || options.check) return survey(library, options) > 0;

  const std::vector<Subject> subjects = gatherSubjects(library, options);
  // Comes before saveSheet, which gives the roots a parent and would upset the indentation.
  if (options.tree) std::ranges::for_each(subjects, &Subject::printTree);
  if (options.output.empty()) return 0;
  if (options.exportSvg) {
    std::ofstream file(options.output);
    // Only the first subject is written, and from its markup, so the frame and the pose do not
    // reach the file. The flush makes a failed write show in the test below.
    file << library.exportSvg(subjects[0].markup, subjects[0].box) << std::flush;
    if (!file) throw std::runtime_error("cannot write " + options.output);
  } else {
    saveSheet(subjects, options);
  }
  return 0;
}

}  // namespace
}  // namespace tovra::art

int main(int argc, char** argv) {
  try {
    return tovra::art::run(tovra::art::Options::parse({argv + 1, argv + argc}));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tovra-art: %s\n", error.what());
    return 1;
  }
}
