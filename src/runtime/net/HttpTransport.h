// What carries the app's HTTP requests: the network, or something on this machine that stands in for it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "runtime/net/Http.h"

namespace rt {

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  /// Calls `done` once, never within this call, unless the connection is dropped first.
  virtual Connection send(const HttpRequest& request, HttpCallback done) = 0;

  /// Whether a real server is being waited for.
  virtual bool busy() const { return false; }
  /// Blocks, for at most that long, until a transfer has finished.
  virtual void wait(int /*milliseconds*/) {}
  /// Moves the transfers on and delivers the finished ones.
  virtual void poll() {}
};

/// Answers from a function, a moment later on the app's clock, and holds a reply to the request's limits.
class LocalTransport : public HttpTransport {
 public:
  /// Giving no response leaves the request unanswered for ever.
  using Server = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

  /// Without a server, every request fails as it would offline.
  explicit LocalTransport(Server server = {}) : server_(std::move(server)) {}
  Connection send(const HttpRequest& request, HttpCallback done) override;

 private:
  Server server_;
};

inline constexpr std::size_t kMaxReplyBytes = 32 << 20;

/// The real network. It verifies https, follows redirects, and fails a reply as soon as it is longer than the
/// cap or the request's limits.
std::shared_ptr<HttpTransport> makeNetworkTransport(std::size_t maxReplyBytes = kMaxReplyBytes);

}  // namespace rt
