// The command line of the desktop program and of the driver.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/portal/Portal.h"
#include "runtime/device/Device.h"
#include "runtime/device/HostSettings.h"

namespace tovra::host {

enum class Program { Desktop, Driver };

struct Options {
  std::string saveDir;  ///< empty: the program's own choice
  rt::Profile profile = rt::Profile::Desktop;
  int screenWidth = 0, screenHeight = 0;  ///< 0: the profile's
  rt::HostSettings hosts;
  Ads ads = Ads::Rewarded;
  bool help = false;
  bool version = false;

  // The driver's alone.
  std::uint64_t seed = 1;
  bool allowMissing = false;
  std::string script;  ///< empty: standard input
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws UsageError. A value follows its option as the next argument, or after "=".
Options parseOptions(Program program, const std::vector<std::string>& arguments);

/// The frame of a main function: it answers --help and --version, and otherwise runs `body`. An error
/// becomes a message and the status 1, or 2 if it lies in the command line.
int runProgram(Program program, const std::vector<std::string>& arguments,
               const std::function<int(const Options&)>& body);

}  // namespace tovra::host
