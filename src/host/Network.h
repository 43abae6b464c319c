// Decides where a request goes: to the real network, or to what this program answers itself.
#pragma once

#include "runtime/device/HostSettings.h"
#include "runtime/net/HttpTransport.h"

namespace tovra::host {

/// True for an address on one of the default hosts, which exist nowhere.
bool isBuiltInUrl(const std::string& url);

/// Until at least one real host is given, nothing leaves the machine.
class Network : public rt::HttpTransport {
 public:
  /// `builtIn` answers for the default hosts.
  Network(const rt::HostSettings& hosts, std::unique_ptr<rt::LocalTransport> builtIn);

  rt::Connection send(const rt::HttpRequest& request, rt::HttpCallback done) override;
  bool busy() const override { return outside_->busy(); }
  void wait(int milliseconds) override { outside_->wait(milliseconds); }
  void poll() override { outside_->poll(); }

 private:
  std::unique_ptr<rt::LocalTransport> builtIn_;
  std::shared_ptr<rt::HttpTransport> outside_;
};

}  // namespace tovra::host
