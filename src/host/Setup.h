// Turns a command line into an app's configuration, in the same way for the desktop program and the driver.
#pragma once

#include "host/Options.h"
#include "runtime/AppConfig.h"

namespace tovra::host {

/// Throws AssetError if the shipped files or the fonts are not installed.
rt::AppConfig configFor(const Options& options, const std::string& saveDir);

}  // namespace tovra::host
