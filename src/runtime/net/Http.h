// HTTP requests as the game makes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/Signal.h"

namespace rt {

enum class HttpMethod { Get, Post };

/// Bytes that the replies to several requests draw on together, as they arrive. They are not given back, so
/// it bounds all that those requests can bring in. For the app's thread only.
class ByteBudget {
 public:
  explicit ByteBudget(std::size_t bytes) : left_(bytes) {}

  std::size_t left() const { return left_; }
  /// Takes nothing, and gives false, if fewer are left.
  bool take(std::size_t bytes) {
    if (bytes > left_) return false;
    left_ -= bytes;
    return true;
  }

 private:
  std::size_t left_;
};

struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  std::string body;  ///< of a POST
  std::string contentType = "application/x-www-form-urlencoded";
  /// A longer reply fails as soon as it says that it is longer or grows longer, not once it has all come. The
  /// transport has a cap of its own.
  std::size_t maxBytes = SIZE_MAX;
  /// If given, the reply takes its bytes from it as they come, and fails once there are not enough.
  std::shared_ptr<ByteBudget> budget;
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
  static HttpResponse tooLong() { return failed(Failure::Io, "the reply is too long"); }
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
