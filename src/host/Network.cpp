/*
 * Sends each request either to the transport built into the program or to `outside_`, by the host
 * in its address.
 */
#include "host/Network.h"

#include "runtime/net/Url.h"

namespace tovra::host {

bool isBuiltInUrl(const std::string& url) {
  const auto parts = rt::Url::parse(url);
  return parts && parts->host.ends_with(".invalid");
}

Network::Network(const rt::HostSettings& hosts, std::unique_ptr<rt::LocalTransport> builtIn)
    : builtIn_(std::move(builtIn)) {
  const bool offline = isBuiltInUrl(hosts.portal) && isBuiltInUrl(hosts.push) && isBuiltInUrl(hosts.web);
  // One real host is enough to choose the real network; requests to the remaining built-in hosts
  // still go to `builtIn_`.
  outside_ = offline ? std::make_shared<rt::LocalTransport>() : rt::makeNetworkTransport();
}

rt::Connection Network::send(const rt::HttpRequest& request, rt::HttpCallback done) {
  return (isBuiltInUrl(request.url) ? *builtIn_ : *outside_).send(request, std::move(done));
}

}  // namespace tovra::host
