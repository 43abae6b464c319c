// HTTP requests as the game makes them.
#pragma once

#include <functional>
#include <string>

#include "runtime/core/Signal.h"

namespace rt {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  std::string body;  ///< of a POST
  std::string contentType = "application/x-www-form-urlencoded";
};

struct HttpResponse {
  /// Security: the address is not http or https, or the server is not who it claims to be.
  enum class Failure { None, Io, Security };

  int status = 0;  ///< 0 if no reply came
  std::string body;
  Failure failure = Failure::None;
  std::string error;  ///< describes the failure
  std::string url;    ///< where the reply came from, after any redirects

  /// A whole reply arrived, whatever its status.
  bool completed() const { return failure == Failure::None; }
  static HttpResponse failed(Failure failure, std::string error) {
    return {0, "", failure, std::move(error)};
  }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Carries one request at a time, and has no time-out of its own. Destroying it drops the request.
class HttpLoader {
 public:
  HttpLoader() = default;
  HttpLoader(const HttpLoader&) = delete;
  HttpLoader& operator=(const HttpLoader&) = delete;

  /// Drops any request under way. `done` runs once, never within this call, and may reuse or destroy the
  /// loader.
  void load(const HttpRequest& request, HttpCallback done);
  void close() { transfer_.reset(); }
  bool loading() const { return static_cast<bool>(transfer_); }

 private:
  Connection transfer_;
};

}  // namespace rt
