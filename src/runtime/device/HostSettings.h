// The servers that the app talks to, and its keys.
#pragma once

#include <string>

namespace rt {

/// An address has its scheme and no closing slash: `hosts.portal + "/api_v1/review.php"`. The defaults are
/// names that exist nowhere, which the host answers itself.
struct HostSettings {
  std::string portal = "http://portal.tovra.invalid";
  std::string push = "http://push.tovra.invalid";
  std::string web = "http://www.tovra.invalid";
  /// The maker's page on a social network.
  std::string socialAccount = "http://www.tovra.invalid/social";
  std::string attributionKey;
  /// A link on an ad page whose address holds this is followed inside the page. Empty: none is.
  std::string clickHost;
};

}  // namespace rt
