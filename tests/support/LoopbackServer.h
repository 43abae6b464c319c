// A real HTTP server on a free port of this machine.
#pragma once

#include <functional>
#include <memory>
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

  explicit LoopbackServer(Handler handler, Security security = Security::None);
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT".
  std::string url() const;
  std::vector<rt::HttpRequest> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tovra::test
