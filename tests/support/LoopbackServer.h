// A real HTTP server on a free port of this machine.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/net/Http.h"

namespace tovra::test {

class LoopbackServer {
 public:
  /// Runs on the server's thread. A request's `url` is its path and query; a response's `url`, if it has one,
  /// is sent as the Location header.
  using Handler = std::function<rt::HttpResponse(const rt::HttpRequest&)>;

  enum class Security { None, SelfSigned };

  /// A long reply that is made up as it is sent, as a hostile server would send it.
  struct Stream {
    std::size_t bytes = 0;  ///< in all: `start`, then zeros
    std::string start;
    bool announced = true;  ///< says its length beforehand, or else ends by closing the connection
    bool stalls = false;    ///< sends nothing after `start`, until the server closes
  };
  /// Runs on the server's thread, before the handler: a stream for the paths that it names.
  using Streams = std::function<std::optional<Stream>(const std::string& target)>;

  explicit LoopbackServer(Handler handler, Security security = Security::None, Streams streams = {});
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT".
  std::string url() const;
  std::vector<rt::HttpRequest> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tovra::test
