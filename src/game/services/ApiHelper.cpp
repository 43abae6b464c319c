/*
 * Runs one HTTP request at a time under two timers: one limits the wait for a reply, the other
 * spaces the attempts. The setters only store an address and its limits; sendRequest starts the
 * first attempt. An attempt ends in onResponse or in a timeout, and both kinds of failure meet in
 * fail, which reports and then, if retry is on, waits for another attempt.
 */
#include "game/services/ApiHelper.h"

#include "game/toolkit/MyUtil.h"
#include "runtime/core/Numbers.h"

namespace tovra {
namespace {

constexpr int kNoStatus = -1;
constexpr int kLargestRnd = 999;
/// The portal answers in a few words. A longer reply is a failure, and is not held while it arrives.
constexpr std::size_t kLongestReply = 64 << 10;

}  // namespace

ApiHelper::ApiHelper(std::string name, bool enableDebugLog) : BaseClass(std::move(name), enableDebugLog) {}

void ApiHelper::setUrl(std::string url, bool retry, int timeoutSec, double retryDelaySec, bool addRnd) {
  url_ = std::move(url);
  enableRetry_ = retry;
  isEnabledAddRnd_ = addRnd;
  retryCount_ = 0;
  timeoutMs_ = timeoutSec * 1000;
  retryDelayMs_ = rt::toInt(retryDelaySec * 1000);
}

void ApiHelper::setCustomURLRequest(const rt::HttpRequest& request, bool retry, int timeoutSec,
                                    double retryDelaySec) {
  // Method and body are kept for later attempts, but attempt() overwrites url and maxBytes.
  urlRequest_ = request;
  setUrl(request.url, retry, timeoutSec, retryDelaySec, isEnabledAddRnd_);
}

void ApiHelper::sendRequest() {
  if (!url_.empty()) resetRequest();
}

void ApiHelper::resetRequest() {
  abortRequest();
  retryCount_ = 0;
  attempt();
}

void ApiHelper::retryRequest() {
  abortRequest();
  waitToRetry();
}

void ApiHelper::abortRequest() {
  urlLoader_.close();
  timeoutTimer_.stop();
  retryTimer_.stop();
}

void ApiHelper::dispose() {
  abortRequest();
  enableRetry_ = false;
  successHandler = nullptr;
  errorHandler = nullptr;
  exit();
}

void ApiHelper::attempt() {
  timeoutTimer_.start(timeoutMs_, [this] { fail("Timeout.", kNoStatus); });
  urlRequest_.url = url_;
  urlRequest_.maxBytes = kLongestReply;
  if (isEnabledAddRnd_) {
    // Built afresh from url_, so numbers do not pile up over retries: "/a?b=1" becomes
    // "/a?b=1&rnd=57", and "/a" becomes "/a?rnd=57".
    urlRequest_.url += url_.find('?') == std::string::npos ? "?rnd=" : "&rnd=";
    urlRequest_.url += std::to_string(MyUtil::xGetRandom(0, kLargestRnd));
  }
  urlLoader_.load(urlRequest_, [this](const rt::HttpResponse& response) { onResponse(response); });
}

void ApiHelper::onResponse(const rt::HttpResponse& response) {
  if (!response.completed()) {
    const bool security = response.failure == rt::HttpResponse::Failure::Security;
    return fail((security ? "SecurityError: " : "IOError: ") + response.error,
                response.status != 0 ? response.status : kNoStatus);
  }
  timeoutTimer_.stop();
  retryCount_ = 0;
  // A copy, because the handler may dispose of this client.
  if (const auto handler = successHandler) handler(response.body);
}

void ApiHelper::fail(const std::string& description, int httpStatusCode) {
  abortRequest();
  // The handler gets the number of retries before this failure, 0 for a first attempt.
  // enableRetry_ is read after it, since the handler may have called dispose().
  if (const auto handler = errorHandler) handler(description, httpStatusCode, retryCount_);
  if (enableRetry_) waitToRetry();
}

void ApiHelper::waitToRetry() {
  retryTimer_.start(retryDelayMs_, [this] {
    ++retryCount_;
    abortRequest();
    attempt();
  });
}

}  // namespace tovra
