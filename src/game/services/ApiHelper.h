// The client of the portal's APIs. It carries one request at a time and tries again after every failure,
// without limit, so its caller only ever sees replies.
#pragma once

#include <functional>
#include <string>

#include "game/shell/BaseClass.h"
#include "runtime/core/Scheduler.h"
#include "runtime/net/Http.h"

namespace tovra {

class ApiHelper : public BaseClass {
 public:
  explicit ApiHelper(std::string name = "API", bool enableDebugLog = false);

  /// With `addRnd`, every attempt carries a fresh number, so that no cache answers it.
  void setUrl(std::string url, bool retry = true, int timeoutSec = 10, double retryDelaySec = 10,
              bool addRnd = true);
  void setMethod(rt::HttpMethod method) { urlRequest_.method = method; }
  void setData(std::string data) { urlRequest_.body = std::move(data); }
  void setCustomURLRequest(const rt::HttpRequest& request, bool retry = true, int timeoutSec = 10,
                           double retryDelaySec = 10);
  void resetURLRequest() { urlRequest_ = {}; }

  /// Both drop whatever is under way and start at once; `sendRequest` only if there is an address.
  void sendRequest();
  void resetRequest();
  /// For a reply that was of no use: asks again after the retry delay.
  void retryRequest();
  void abortRequest();
  /// May be called from a handler.
  void dispose();

  /// Gets the body of any completed load, whatever its status, untrimmed.
  std::function<void(const std::string& reply)> successHandler;
  /// The status is -1 if none came.
  std::function<void(const std::string& description, int httpStatusCode, int retryCount)> errorHandler;

 private:
  void attempt();
  void onResponse(const rt::HttpResponse& response);
  void fail(const std::string& description, int httpStatusCode);
  void waitToRetry();

  std::string url_;
  rt::HttpRequest urlRequest_;
  rt::HttpLoader urlLoader_;
  rt::Timer timeoutTimer_, retryTimer_;
  int timeoutMs_ = 10'000, retryDelayMs_ = 10'000;
  int retryCount_ = 0;
  bool enableRetry_ = true;
  bool isEnabledAddRnd_ = true;
};

}  // namespace tovra
