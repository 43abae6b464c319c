// Stand-ins for what a phone's system gives the app, so that every device profile can be played here.
#pragma once

#include "runtime/device/Device.h"
#include "runtime/device/DeviceServices.h"

namespace tovra::host {

/// For the app that is running. The desktop has the share sheet alone.
rt::DeviceServices servicesOf(rt::Profile profile);

}  // namespace tovra::host
