// The fixture for the services: the real application object, with a portal and native extensions that the
// test plays itself.
#pragma once

#include <map>
#include <regex>
#include <set>

#include "drive/Driver.h"
#include "game/save/MySqlLite.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/MainShori.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/DeviceServices.h"
#include "runtime/net/Url.h"
#include "support/LoopbackServer.h"
#include "support/ShellTest.h"

namespace tovra::test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

inline constexpr char kUnitsPage[] = "/api_v1/get_max.php";
inline constexpr char kReviewPage[] = "/api_v1/get_shinsei.php";
inline constexpr char kEventPage[] = "/api_v1/send_event_ver2.php";
inline constexpr char kSwitchPage[] = "/tenjin/get_tenjin_stat.php";
inline constexpr char kInstallPage[] = "/install/tovra_install.php";

/// Writes each call down, without the "QRV", and answers the readiness questions.
struct FakeExtension : rt::ExtensionContext {
  FakeExtension(Log& calls, const bool& ready) : calls(calls), ready(ready) {}

  rt::ExtensionValue call(std::string_view function, const rt::ExtensionArguments& arguments) override {
    if (function.starts_with("QRVMaxIsReady")) return ready;
    std::string line(function.substr(3));
    for (const rt::ExtensionValue& value : arguments) {
      if (const auto* text = std::get_if<std::string>(&value)) line += " " + *text;
      if (const auto* whole = std::get_if<int>(&value)) line += " " + std::to_string(*whole);
      if (const auto* real = std::get_if<double>(&value)) line += " " + rt::toText(*real);
    }
    calls.push_back(line);
    return {};
  }

  Log& calls;
  const bool& ready;
};

class ServicesTest : public ShellTest {
 protected:
  ServicesTest() {
    server = [this](const rt::HttpRequest& request) -> std::optional<rt::HttpResponse> {
      const auto page = pages.find(rt::Url::parse(request.url)->path);
      if (page == pages.end()) return std::nullopt;
      return rt::HttpResponse{200, page->second};
    };
    config.services = [this] {
      rt::DeviceServices made = services;
      made.createContext = [this](std::string_view id) {
        auto context =
            std::make_unique<FakeExtension>(id.ends_with("Max") ? adCalls : attributionCalls, ready);
        if (id.ends_with("Max")) adExtension = context.get();
        return context;
      };
      return made;
    };
  }
  ~ServicesTest() override {
    stop();
    services = {};
  }

  void runAs(rt::Profile profile) { config.device = rt::DeviceInfo::of(profile); }

  /// From here on the app speaks real HTTP, to a server that answers with `pages`.
  void serveOverLoopback() {
    loopback.emplace([this](const rt::HttpRequest& request) {
      const auto page = pages.find(request.url.substr(0, request.url.find('?')));
      return page == pages.end() ? rt::HttpResponse{404, "lost"} : rt::HttpResponse{200, page->second};
    });
    config.hosts.portal = config.hosts.push = loopback->url();
    config.http = rt::makeNetworkTransport();
  }
  void finishRequests() {
    ASSERT_TRUE(runUntil([this] { return !app().http().busy(); }));
  }

  /// The path and query of each request for that page, with "N" for the random numbers.
  Log asked(const std::string& page) {
    static const std::regex random("(rnd|ram)=[0-9]{1,5}\\b");
    Log found;
    for (const rt::HttpRequest& request : loopback ? loopback->requests() : requests) {
      const std::size_t at = request.url.find(page + "?");
      if (at != std::string::npos)
        found.push_back(std::regex_replace(request.url.substr(at), random, "$1=N"));
    }
    return found;
  }

  void play(std::string_view script) {
    drive::Driver(simulation(), drive::Driver::Missing::Allowed).runScript(script, "play");
  }
  /// Lets exactly that much time pass, without frames.
  void pass(int milliseconds) {
    for (int i = 0; i < milliseconds; ++i) simulation().sleep(1);
  }
  static AdManager& ads() { return *game().adManager; }
  static std::string saved(std::string_view key) { return game().so->data.get(key).toText(); }

  /// A page that is not here is never answered.
  std::map<std::string, std::string> pages = {
      {kUnitsPage,
       "max_re_and=RV&max_in_and=IS&max_ban_and=BN&max_rec_and=MR&"
       "max_re_ios=iRV&max_in_ios=iIS&max_ban_ios=iBN&max_rec_ios=iMR"}};
  std::optional<LoopbackServer> loopback;

  rt::DeviceServices services;
  Log adCalls, attributionCalls;
  FakeExtension* adExtension = nullptr;
  bool ready = false;  ///< what the ad extension says of both videos
};

}  // namespace tovra::test
