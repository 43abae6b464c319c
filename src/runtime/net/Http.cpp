/*
 * Passes requests to the app's transport and keeps the Connection, whose loss cancels the request.
 * Refused addresses and the replies of LocalTransport go through later, so they too arrive after
 * the call has returned.
 */
#include "runtime/net/Http.h"

#include "runtime/App.h"
#include "runtime/core/Scheduler.h"
#include "runtime/net/HttpTransport.h"
#include "runtime/net/Url.h"

namespace rt {

void HttpLoader::load(const HttpRequest& request, HttpCallback done) {
  close();
  auto finish = [this, done = std::move(done)](const HttpResponse& response) {
    // Closing first lets done start a new load, which a later close would drop. Nothing may touch
    // the loader after done.
    close();
    done(response);
  };
  if (Url::parse(request.url)) {
    transfer_ = app().http().send(request, finish);
  } else {
    transfer_ = later([finish] {
      finish(HttpResponse::failed(HttpResponse::Failure::Security, "not an http or https address"));
    });
  }
}

Connection LocalTransport::send(const HttpRequest& request, HttpCallback done) {
  return later([server = server_, request, done = std::move(done)] {
    auto response = server ? server(request) : HttpResponse::failed(HttpResponse::Failure::Io, "no network");
    if (!response) return;
    if (response->url.empty()) response->url = request.url;
    // The budget is charged only if the reply is within maxBytes.
    const bool fits = response->body.size() <= request.maxBytes &&
                      (!request.budget || request.budget->take(response->body.size()));
    done(fits ? *response : HttpResponse::tooLong());
  });
}

}  // namespace rt
