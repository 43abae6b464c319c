// Runs an app in a window, in real time, with the mouse for a finger.
#pragma once

#include <functional>

#include "host/Options.h"

namespace tovra::host {

/// Returns the app's exit code once it has ended. Throws std::runtime_error if it cannot start.
int runOnDesktop(const Options& options, const std::function<void()>& launch);

}  // namespace tovra::host
