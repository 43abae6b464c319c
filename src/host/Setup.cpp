/*
 * Merges the parsed options, the save folder and two environment variables into one configuration,
 * and attaches the network and the device's services to it.
 */
#include "host/Setup.h"

#include <cstdlib>

#include "host/LinkNotice.h"
#include "host/Network.h"
#include "host/phone/Phone.h"
#include "runtime/text/TextField.h"

namespace tovra::host {

rt::AppConfig configFor(const Options& options, const std::string& saveDir) {
  rt::requireFonts();
  rt::AppConfig config;
  config.installDir = rt::findInstallDir();
  config.storageDir = saveDir;
  config.seed = options.seed;

  config.device = rt::DeviceInfo::of(options.profile);
  // The width alone decides: without one, a given height is ignored too.
  if (options.screenWidth > 0) {
    config.device.screenWidth = options.screenWidth;
    config.device.screenHeight = options.screenHeight;
  }

  config.hosts = options.hosts;
  // Not an option, because any user of the machine can read a command line.
  if (const char* key = std::getenv("TOVRA_ATTRIBUTION_KEY")) config.hosts.attributionKey = key;
  if (const char* host = std::getenv("TOVRA_CLICK_HOST")) config.hosts.clickHost = host;
  // Made after the environment has been read, so that Network gets the overridden hosts.
  config.http = std::make_shared<Network>(config.hosts, std::make_unique<Portal>(options.ads));
  config.system.openUrl = noticeOr(nullptr);
  // A function, because the services' permissions read rt::app() as they are made.
  config.services = [profile = options.profile] { return servicesOf(profile); };
  return config;
}

}  // namespace tovra::host
