/*
 * Turns command-line arguments into `Options` and runs a program's body with them. The table from
 * `optionsOf` drives both the parsing and the help text, so a new row appears in both.
 * `parseOptions` finds the row, and `apply` checks whether a value belongs there and calls the
 * row's function. Mistakes travel as `UsageError` up to `runProgram`, which turns them into a
 * message and an exit code.
 */
#include "host/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "runtime/net/Url.h"

namespace tovra::host {
namespace {

using Value = const std::string&;

constexpr int kLargestScreen = 8192;

template <class Number>
Number numberFrom(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `from_chars` stops at the first character that does not fit, so the end is checked too: "12a"
  // is refused, like an empty or overflowing number.
  if (error != std::errc() || end != text.data() + text.size()) throw UsageError("not a whole number");
  return number;
}

void setDevice(Options& options, Value name) {
  const auto profile = rt::profileNamed(name);
  if (!profile) throw UsageError("no such device");
  options.profile = *profile;
}

void setScreen(Options& options, Value size) {
  // "750x1334" is cut at index 3 into 750 and 1334; a second x would end up in the height and be
  // refused there.
  const std::size_t cross = size.find('x');
  if (cross == std::string::npos) throw UsageError("not a size such as 750x1334");
  options.screenWidth = numberFrom<int>(size.substr(0, cross));
  options.screenHeight = numberFrom<int>(size.substr(cross + 1));
  const auto [shorter, longer] = std::minmax(options.screenWidth, options.screenHeight);
  // Testing the smaller side against 1 and the larger against the limit covers both, whichever way
  // the screen is turned.
  if (shorter < 1 || longer > kLargestScreen) throw UsageError("out of range");
}

void setAds(Options& options, Value name) {
  if (name != "rewarded" && name != "all") throw UsageError("neither rewarded nor all");
  options.ads = name == "all" ? Ads::All : Ads::Rewarded;
}

// Refuses a query, a fragment or a space and takes off all trailing slashes, so a path that starts
// with a slash can follow the result directly.
std::string baseUrlFrom(std::string url) {
  if (!rt::Url::parse(url) || url.find_first_of("?# ") != std::string::npos) {
    throw UsageError("not an address such as https://example.com");
  }
  while (url.ends_with('/')) url.pop_back();
  return url;
}

struct Option {
  std::string name;
  std::string value;  ///< what the help calls it; empty for a switch
  std::string help;
  void (*apply)(Options&, Value);
};

std::vector<Option> optionsOf(Program program) {
  const bool driver = program == Program::Driver;
  std::vector<Option> table = {
      {"--save-dir", "DIR",
       driver ? "where the save lives (a fresh one)" : "where the save lives ($XDG_DATA_HOME/tovra)",
       [](Options& o, Value v) { o.saveDir = v; }},
      {"--device", "NAME", "what the game runs as: desktop, ios, ipad or android (desktop)", setDevice},
      {"--screen", "WxH", "that device's screen, in pixels", setScreen},
      {"--portal", "URL", "a real app portal", [](Options& o, Value v) { o.hosts.portal = baseUrlFrom(v); }},
      {"--push", "URL", "a real push server", [](Options& o, Value v) { o.hosts.push = baseUrlFrom(v); }},
      {"--web", "URL", "a real web site", [](Options& o, Value v) { o.hosts.web = baseUrlFrom(v); }},
      {"--ads", "WHICH", "what the built-in portal offers: rewarded or all (rewarded)", setAds},
  };
  if (driver) {
    table.push_back({"--seed", "N", "seeds the game's random numbers (1)",
                     [](Options& o, Value v) { o.seed = numberFrom<std::uint64_t>(v); }});
    table.push_back({"--allow-missing", "", "goes on when a picture or a sound is missing",
                     [](Options& o, Value) { o.allowMissing = true; }});
  }
  table.push_back({"--help", "", "shows this text", [](Options& o, Value) { o.help = true; }});
  table.push_back({"--version", "", "shows the version", [](Options& o, Value) { o.version = true; }});
  return table;
}

void apply(const Option& option, Value value, Options& options) {
  // A switch must come without a value and any other option with one, so "--seed=" is refused with
  // "needs N".
  if (option.value.empty() != value.empty()) {
    throw UsageError(option.name + (value.empty() ? " needs " + option.value : " takes no value"));
  }
  try {
    option.apply(options, value);
  } catch (const UsageError& error) {
    // Puts the option and its value before the reason, as in "--screen 10: not a size such as
    // 750x1334".
    throw UsageError(option.name + " " + value + ": " + error.what());
  }
}

const char* nameOf(Program program) { return program == Program::Driver ? "tovra-drive" : "tovra"; }

void printHelp(Program program) {
  std::printf("usage: %s [options]%s\n\n", nameOf(program), program == Program::Driver ? " [SCRIPT]" : "");
  for (const Option& option : optionsOf(program)) {
    std::printf("  %-18s%s\n", (option.name + " " + option.value).c_str(), option.help.c_str());
  }
}

}  // namespace

Options parseOptions(Program program, const std::vector<std::string>& arguments) {
  const std::vector<Option> table = optionsOf(program);
  Options options;
  // The iterator moves inside the body, as one option may use up two arguments. A repeated option
  // overwrites its earlier value.
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& argument = *next++;
    if (!argument.starts_with('-')) {
      if (program != Program::Driver || !options.script.empty())
        throw UsageError("unexpected argument " + argument);
      options.script = argument;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const auto option = std::ranges::find(table, argument.substr(0, equals), &Option::name);
    if (option == table.end()) throw UsageError("unknown option " + argument);
    if (equals != std::string::npos) {
      apply(*option, argument.substr(equals + 1), options);
    } else {
      // A value missing at the end becomes "", which `apply` reports. Otherwise the next argument
      // is taken as it is, even if it begins with a dash.
      apply(*option, option->value.empty() || next == arguments.end() ? "" : *next++, options);
    }
  }
  return options;
}

// Returns 0 after the help or the version, 2 for a usage error, 1 for another standard exception,
// and otherwise what `body` returns. All arguments are parsed first, so a bad one is reported even
// beside `--help`, which in turn goes before `--version`.
int runProgram(Program program, const std::vector<std::string>& arguments,
               const std::function<int(const Options&)>& body) {
  const char* name = nameOf(program);
  try {
    const Options options = parseOptions(program, arguments);
    if (options.help) {
      printHelp(program);
    } else if (options.version) {
      std::printf("%s %s\n", name, TOVRA_VERSION);
    } else {
      return body(options);
    }
    return 0;
  } catch (const UsageError& error) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name, error.what(), name);
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name, error.what());
    return 1;
  }
}

}  // namespace tovra::host
