// HTTP over the real network, on libcurl's multi interface, driven from the app's own thread.
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "runtime/net/HttpTransport.h"
#include "runtime/net/Url.h"

namespace rt {
namespace {

constexpr long kMaxRedirects = 5;
/// A longer reply gets all the room that it may need at once: moving it as it grew would hold up a frame.
constexpr std::size_t kLongReply = 1 << 20;

/// Shared by the transport and its transfers, which may go in either order.
struct Multi {
  CURLM* handle = curl_multi_init();
  // Counts transfers attached to the handle, including finished ones whose result has not been
  // delivered.
  int transfers = 0;
  ~Multi() { curl_multi_cleanup(handle); }
};

// One request and its easy handle. libcurl keeps the bare address of this object for receive and
// poll, so it must neither be copied nor move.
class Transfer {
 public:
  Transfer(std::shared_ptr<Multi> multi, const HttpRequest& request, std::size_t maxBytes, HttpCallback done)
      : multi_(std::move(multi)),
        maxBytes_(std::min(maxBytes, request.maxBytes)),
        budget_(request.budget),
        done_(std::move(done)) {
    const auto url = Url::parse(request.url);
    const bool secure = url && url->scheme == "https";
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https may not be redirected to plain http.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Cancelling must not hold the game up until a slow name look-up ends.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    // A reply that says beforehand that it is too long ends before its body comes. 0 would mean no limit.
    const std::size_t mayCome = budget_ ? std::min(maxBytes_, budget_->left()) : maxBytes_;
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(std::max<std::size_t>(mayCome, 1)));
    if (request.method == HttpMethod::Post) attachBody(request);
    curl_multi_add_handle(multi_->handle, easy_);
    ++multi_->transfers;
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    // The easy handle must leave the multi handle before it is cleaned up, and the header list
    // must last until the easy handle is gone.
    detach();
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  /// The callback may destroy the transfer.
  void finish(CURLcode result) {
    const HttpResponse response = responseFor(result);
    // Detached before the callback, so that busy() no longer counts this transfer while it runs.
    // The callback is moved out of the member to outlive the transfer if it destroys it.
    detach();
    std::exchange(done_, nullptr)(response);
  }

 private:
  // Returning anything but count makes libcurl stop with CURLE_WRITE_ERROR, which responseFor
  // reports as too long. The unnamed parameter is the item size, which libcurl always gives as 1.
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    std::string& body = transfer.body_;
    // Checked before the budget, so a piece that is refused for length costs nothing: with a limit
    // of 100 and 90 held, 20 more are turned away.
    if (body.size() + count > transfer.maxBytes_) return 0;
    if (transfer.budget_ && !transfer.budget_->take(count)) return 0;
    // With a budget this may be entered again, but the sum below cannot grow, since what the body
    // gains was taken from the budget. Later calls then change nothing.
    if (body.size() > kLongReply && body.capacity() < transfer.maxBytes_) {
      body.reserve(transfer.budget_
                       ? std::min(transfer.maxBytes_, body.size() + count + transfer.budget_->left())
                       : transfer.maxBytes_);
    }
    body.append(bytes, count);
    return count;
  }

  void attachBody(const HttpRequest& request) {
    headers_ = curl_slist_append(headers_, ("Content-Type: " + request.contentType).c_str());
    // An empty value removes the Expect header, so a large body is sent without first waiting for
    // the server's consent.
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    // The size must be set before the copy is made, or libcurl would measure the body as a C
    // string and stop at a zero byte. The copy is needed because the request need not outlive
    // send.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.data());
  }

  HttpResponse responseFor(CURLcode result) {
    long status = 0;
    const char* url = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url);
    // The address belongs to the easy handle, so it is copied. The status stays 0 if no reply
    // came, but a reply cut short keeps the one it had.
    HttpResponse response{.status = static_cast<int>(status), .url = url ? url : ""};
    if (result == CURLE_OK) {
      response.body = std::move(body_);
    } else {
      // A redirect to a scheme that is not allowed also ends as CURLE_UNSUPPORTED_PROTOCOL.
      const bool unsafe = result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_UNSUPPORTED_PROTOCOL;
      response.failure = unsafe ? HttpResponse::Failure::Security : HttpResponse::Failure::Io;
      const bool tooLong = result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED;
      response.error = tooLong ? HttpResponse::tooLong().error : curl_easy_strerror(result);
    }
    return response;
  }

  void detach() {
    // Both finish and the destructor come here; the flag keeps the count from dropping twice.
    if (!std::exchange(attached_, false)) return;
    curl_multi_remove_handle(multi_->handle, easy_);
    --multi_->transfers;
  }

  std::shared_ptr<Multi> multi_;
  std::size_t maxBytes_;
  std::shared_ptr<ByteBudget> budget_;
  HttpCallback done_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::string body_;
  bool attached_ = true;
};

class NetworkTransport : public HttpTransport {
 public:
  explicit NetworkTransport(std::size_t maxReplyBytes) : maxReplyBytes_(maxReplyBytes) {}

  Connection send(const HttpRequest& request, HttpCallback done) override {
    return Connection(std::make_shared<Transfer>(multi_, request, maxReplyBytes_, std::move(done)));
  }

  bool busy() const override { return multi_->transfers > 0; }

  void wait(int milliseconds) override {
    using namespace std::chrono;
    const auto end = steady_clock::now() + milliseconds * 1ms;
    // Fewer running than attached means that one has finished and awaits poll, which delivers it:
    // with 3 attached and 2 running, this returns at once.
    while (perform() == multi_->transfers && busy() && steady_clock::now() < end) {
      // Rounded up, so that a last fraction of a millisecond is slept through and not spun away in
      // polls of 0.
      const auto left = ceil<std::chrono::milliseconds>(end - steady_clock::now());
      curl_multi_poll(multi_->handle, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
  }

  void poll() override {
    if (!busy()) return;
    perform();
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_->handle, &queued)) {
      char* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The result is passed by value, because the message is no longer valid once finish removes
      // the handle.
      reinterpret_cast<Transfer*>(transfer)->finish(message->data.result);
    }
  }

 private:
  /// Gives the number of transfers that are still running.
  int perform() {
    int running = 0;
    curl_multi_perform(multi_->handle, &running);
    return running;
  }

  std::size_t maxReplyBytes_;
  std::shared_ptr<Multi> multi_ = std::make_shared<Multi>();
};

}  // namespace

std::shared_ptr<HttpTransport> makeNetworkTransport(std::size_t maxReplyBytes) {
  // A static runs once, at the first call, and before the transport below creates its multi
  // handle.
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  return std::make_shared<NetworkTransport>(maxReplyBytes);
}

}  // namespace rt
