#include "support/LoopbackServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace tovra::test {
namespace {

std::unique_ptr<httplib::Server> makeSelfSignedServer() {
  constexpr long kValidSeconds = 3600;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // The issuer is the certificate's own subject, which makes it self-signed.
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  // Signed last, since the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  Handler handler;
  Streams streams;
  std::atomic<bool> closing = false;
  std::unique_ptr<httplib::Server> server;
  std::string url;
  std::thread thread;
  std::mutex mutex;
  std::vector<rt::HttpRequest> requests;

  void answer(const httplib::Request& asked, std::string body, httplib::Response& reply) {
    const rt::HttpRequest request{asked.target,
                                  asked.method == "POST" ? rt::HttpMethod::Post : rt::HttpMethod::Get,
                                  std::move(body), asked.get_header_value("Content-Type")};
    {
      // Recorded before the reply, so a test that has its answer finds the request here.
      const std::lock_guard lock(mutex);
      requests.push_back(request);
    }
    if (const auto stream = streams ? streams(request.url) : std::nullopt) return send(*stream, reply);
    const rt::HttpResponse response = handler(request);
    reply.status = response.status;
    reply.set_content(response.body, "text/html; charset=utf-8");
    // A URL in the handler's response is where a redirect leads.
    if (!response.url.empty()) reply.set_header("Location", response.url);
  }

  // The library calls the providers after this has returned, so `write` keeps its own copy of the
  // stream.
  void send(const Stream& stream, httplib::Response& reply) {
    // Gives false once the client has hung up, or the stream has stalled until the server closes.
    auto write = [this, stream](std::size_t offset, httplib::DataSink& sink) {
      // One shared block serves the zeros, so a body of many megabytes is not built in memory.
      // With 8 bytes of start and 100,000 in all, the pieces are 8, 65,536 and 34,456.
      static const std::string zeros(64 << 10, '\0');
      if (offset >= stream.start.size() && stream.stalls) {
        while (!closing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
      }
      const std::string_view piece = offset < stream.start.size()
                                         ? std::string_view(stream.start).substr(offset)
                                         : std::string_view(zeros).substr(0, stream.bytes - offset);
      return sink.write(piece.data(), piece.size());
    };
    constexpr const char* kType = "application/octet-stream";
    if (stream.announced) {
      reply.set_content_provider(
          stream.bytes, kType,
          [write](std::size_t offset, std::size_t, httplib::DataSink& sink) { return write(offset, sink); });
    } else {
      reply.set_content_provider(kType,
                                 [write, bytes = stream.bytes](std::size_t offset, httplib::DataSink& sink) {
                                   if (offset < bytes) return write(offset, sink);
                                   // Without an announced length the library cannot tell the end
                                   // by itself.
                                   sink.done();
                                   return true;
                                 });
    }
  }
};

LoopbackServer::LoopbackServer(Handler handler, Security security, Streams streams)
    : state_(std::make_unique<State>()) {
  ::setenv("no_proxy", "127.0.0.1", 1);
  const bool secure = security == Security::SelfSigned;
  state_->handler = std::move(handler);
  state_->streams = std::move(streams);
  state_->server = secure ? makeSelfSignedServer() : std::make_unique<httplib::Server>();
  httplib::Server& server = *state_->server;
  // One request for each connection, so that no idle one keeps a worker thread busy.
  server.set_keep_alive_max_count(1);
  server.Get(".*", [this](const httplib::Request& asked, httplib::Response& reply) {
    state_->answer(asked, "", reply);
  });
  // Read by hand, because the library refuses to parse a form as long as a save file.
  server.Post(".*", [this](const httplib::Request& asked, httplib::Response& reply,
                           const httplib::ContentReader& read) {
    std::string body;
    read([&](const char* bytes, std::size_t count) {
      body.append(bytes, count);
      return true;
    });
    state_->answer(asked, std::move(body), reply);
  });

  int listening = -1;
  server.set_socket_options([&listening](int socket) {
    // Setting a callback replaces the library's defaults, so they are applied here. It runs during
    // the bind below, while `listening` is still alive.
    httplib::default_socket_options(socket);
    listening = socket;
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port < 0) throw std::runtime_error("cannot listen on 127.0.0.1");
  // The library's queue of five would drop some connections of a page that fetches many files at once.
  ::listen(listening, SOMAXCONN);
  state_->url = (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
  // The wait below matters to the destructor: a stop before the server runs would have no effect,
  // and the join would not end.
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Set first, because a stalled stream waits for it and would keep the join from finishing.
  state_->closing = true;
  state_->server->stop();
  state_->thread.join();
}

std::string LoopbackServer::url() const { return state_->url; }

std::vector<rt::HttpRequest> LoopbackServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace tovra::test
