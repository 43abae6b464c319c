/*
 * Sends one request at a time and turns a reply, an error or a time-out into a single callback.
 * `callback_` doubles as the busy mark: `start` sets it, and `finish` empties it whichever way the
 * request ends.
 */
#include "game/save/MyHTTP.h"

#include <algorithm>
#include <utility>

#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"

namespace tovra {
namespace {

constexpr int kLargestCacheBuster = 10000;

}  // namespace

bool MyHTTP::_request(const std::string& url_usiro, const rt::UrlVariables& req_para, Callback call_func) {
  return start({address(url_usiro), rt::HttpMethod::Post, req_para.encode()}, std::move(call_func));
}

bool MyHTTP::_request_get(const std::string& url_usiro, const rt::UrlVariables& req_para,
                          Callback call_func) {
  const std::string query = req_para.encode();
  // `address` already holds a query, hence the "&": page `p` with `a=1` ends up as
  // `p?xram=..&xtime=..&a=1`.
  return start({address(url_usiro) + (query.empty() ? "" : "&" + query)}, std::move(call_func));
}

std::string MyHTTP::address(const std::string& page) const {
  // The "?" is added even to a page that ends in one, as the portal has always seen it.
  return getRootURL() + page + "?xram=" + std::to_string(MyUtil::xGetRandom(1, kLargestCacheBuster)) +
         "&xtime=" + std::to_string(rt::app().wallTime());
}

bool MyHTTP::start(const rt::HttpRequest& request, Callback callback) {
  // Tested before `callback_` is replaced, so the request under way keeps its own callback. The
  // new one must hold a function, since `finish` calls it unchecked.
  if (is_setuzokuchu()) return false;
  callback_ = std::move(callback);
  rt::HttpRequest bounded = request;
  // A longer reply is cut off as it arrives, and is never held whole.
  bounded.maxBytes = std::min(bounded.maxBytes, longestReply_);
  loader_.load(bounded, [this](const rt::HttpResponse& response) {
    if (!response.completed() || response.body.size() > longestReply_) return finish(Status::Error, "error");
    finish(Status::Complete, "complete", response.body);
  });
  timeout_.start(kTimeoutMilliseconds, [this] { finish(Status::Timeout, "timeout"); });
  return true;
}

void MyHTTP::finish(Status status, const std::string& statusName, const std::string& body) {
  rt::UrlVariables result = {{"as_stat", std::to_string(static_cast<int>(status))},
                             {"http_stat", statusName}};
  if (const auto reply = rt::UrlVariables::parse(MyUtil::trim(body))) {
    for (const auto& [name, value] : reply->pairs()) result.set(name, value);
  }
  // Both the timer and the loader are stopped, so whichever of them did not end the request cannot
  // call `finish` again.
  timeout_.stop();
  loader_.close();
  // Emptied before the call, so the callback may itself start the next request.
  std::exchange(callback_, nullptr)(result);
}

}  // namespace tovra
