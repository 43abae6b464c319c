// The save transfer's HTTP client: one form-encoded request at a time, with a time-out.
#pragma once

#include <functional>
#include <limits>
#include <string>

#include "runtime/core/Scheduler.h"
#include "runtime/net/Http.h"
#include "runtime/net/Url.h"

namespace tovra {

class MyHTTP {
 public:
  /// The values of a result's `as_stat`; its `http_stat` is "complete", "timeout" or "error" to match.
  enum class Status { Complete = 1, Timeout = 8, Error = 9 };
  /// Gets those two pairs, overlaid with the pairs of the reply.
  using Callback = std::function<void(const rt::UrlVariables& result)>;

  static constexpr int kTimeoutMilliseconds = 5000;

  /// `origin` is the scheme and the host. A longer reply than `longestReply` counts as an error, and is cut
  /// off as it arrives.
  explicit MyHTTP(std::string origin, std::size_t longestReply = std::numeric_limits<std::size_t>::max())
      : origin_(std::move(origin)), longestReply_(longestReply) {}

  /// A POST, or a GET. While a request is under way they send nothing, never call back, and give false.
  bool _request(const std::string& url_usiro, const rt::UrlVariables& req_para, Callback call_func);
  bool _request_post(const std::string& url_usiro, const rt::UrlVariables& req_para, Callback call_func) {
    return _request(url_usiro, req_para, std::move(call_func));
  }
  bool _request_get(const std::string& url_usiro, const rt::UrlVariables& req_para, Callback call_func);
  bool is_setuzokuchu() const { return static_cast<bool>(callback_); }

  std::string getRootURL() const { return origin_ + "/" + (rootDir.empty() ? "" : rootDir + "/"); }
  /// A folder to put after the host.
  std::string rootDir;

 private:
  std::string address(const std::string& page) const;
  bool start(const rt::HttpRequest& request, Callback callback);
  void finish(Status status, const std::string& statusName, const std::string& body = "");

  std::string origin_;
  std::size_t longestReply_;
  Callback callback_;
  rt::HttpLoader loader_;
  rt::Timer timeout_;
};

}  // namespace tovra
