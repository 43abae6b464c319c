/*
 * Checks the parsing of URLs and form variables, and the HTTP loader against a small local server.
 * answer() and stream() decide what that server sends for a path, and fetch() sends one request,
 * runs the app until the reply is in, and returns it. The test for dropped requests uses loaders
 * of its own, since fetch() insists on a reply.
 */
#include "runtime/net/Url.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

namespace rt {
namespace {

using tovra::test::LoopbackServer;
using Failure = HttpResponse::Failure;

TEST(Url, VariablesSurviveTheTrip) {
  const UrlVariables sent{{"名", "a b+c&d=/"}, {"empty", ""}};
  EXPECT_EQ(sent.encode(), "%E5%90%8D=a%20b%2Bc%26d%3D%2F&empty=");
  EXPECT_EQ(UrlVariables::parse(sent.encode()).value().pairs(), sent.pairs());
  // Empty parts between ampersands are skipped, a plus is a space, a broken escape such as %2 or
  // %zz stays as written, and the first equals sign alone splits name from value.
  EXPECT_EQ(UrlVariables::parse("&a=x+y%2&&b=%zz=").value().pairs(),
            (UrlVariables::Pairs{{"a", "x y%2"}, {"b", "%zz="}}));
  EXPECT_FALSE(UrlVariables::parse("<html>"));
}

TEST(Url, FindsTheRealHost) {
  // What stands before the @ is not the host. The query starts at the first question mark, so the
  // second belongs to it, and the fragment is left out of it.
  const Url url = Url::parse("HTTP://friend.invalid@Example.com:81/a.php??x=1#top").value();
  EXPECT_EQ(url.host, "example.com:81");
  EXPECT_EQ(url.path, "/a.php");
  EXPECT_EQ(url.query, "?x=1");
  EXPECT_EQ(Url::parse("https://a?b=/c").value().path, "/");
}

class HttpTest : public tovra::test::AppTest {
 protected:
  static constexpr std::size_t kCap = 100'000;

  void SetUp() override {
    config.http = makeNetworkTransport(kCap);
    start("");
  }

  HttpResponse fetch(const HttpRequest& request) {
    std::optional<HttpResponse> reply;
    auto loader = std::make_unique<HttpLoader>();
    loader->load(request, [&](const HttpResponse& response) {
      // The loader is destroyed inside its own callback and the response is read afterwards, so
      // the response must outlive it.
      loader.reset();
      reply = response;
    });
    // The reply must not come before load() has returned.
    EXPECT_FALSE(reply);
    EXPECT_TRUE(runUntil([&] { return reply.has_value(); }));
    return reply.value();
  }

  static HttpResponse answer(const HttpRequest& request) {
    if (request.url == "/echo") return {200, request.body};
    if (request.url == "/moved") return {.status = 302, .url = "/gone"};
    if (request.url == "/local") return {.status = 302, .url = "file:///etc/hostname"};
    if (request.url == "/huge") return {200, std::string(kCap + 1, 'x')};
    return {404, "not here"};
  }

  /// Longer than the limit of the requests below, and than what their budget has left.
  static std::optional<LoopbackServer::Stream> stream(const std::string& path) {
    if (path == "/unannounced") return {{.bytes = 5000, .announced = false}};
    if (path == "/unannounced-then-stall")
      return {{.bytes = 5000, .start = std::string(2000, 'x'), .announced = false, .stalls = true}};
    if (path == "/announced-then-stall") return {{.bytes = 1 << 30, .stalls = true}};
    if (path == "/announced") return {{.bytes = 5000}};
    return std::nullopt;
  }

  LoopbackServer site{answer, LoopbackServer::Security::None, stream};
};

TEST_F(HttpTest, PostsAndFollowsRedirectsAndAnyStatusCompletes) {
  // Two characters of name and kCap - 2 of value make exactly kCap, the longest body let through;
  // /huge is one byte longer.
  const std::string form = "a=" + std::string(kCap - 2, 'x');
  EXPECT_EQ(fetch({site.url() + "/echo", HttpMethod::Post, form}).body, form);
  EXPECT_EQ(site.requests().at(0).contentType, "application/x-www-form-urlencoded");

  const HttpResponse moved = fetch({site.url() + "/moved"});
  EXPECT_TRUE(moved.completed());
  EXPECT_EQ(moved.status, 404);
  EXPECT_EQ(moved.body, "not here");
  EXPECT_EQ(moved.url, site.url() + "/gone");
}

TEST_F(HttpTest, FailsWhatIsUnsafeTooLongOrUnreachable) {
  const LoopbackServer impostor(answer, LoopbackServer::Security::SelfSigned);
  // The last server is a temporary that is gone once the array is built, so nothing answers at its
  // address.
  const std::pair<std::string, Failure> cases[] = {
      {"file:///etc/hostname", Failure::Security},   {site.url() + "/local", Failure::Security},
      {impostor.url() + "/echo", Failure::Security}, {site.url() + "/huge", Failure::Io},
      {LoopbackServer(answer).url(), Failure::Io},
  };
  for (const auto& [url, failure] : cases) {
    const HttpResponse response = fetch({url});
    EXPECT_EQ(response.failure, failure) << url;
    EXPECT_EQ(response.body, "") << url;
  }
  // The certificate is refused before any request reaches the server.
  EXPECT_TRUE(impostor.requests().empty());
}

TEST_F(HttpTest, AReplyFailsAsSoonAsItIsLongerThanItsLimitOrItsBudget) {
  // The first reply uses 5000 of the 6000 bytes, so afterwards either limit is 1000. A stalled
  // reply does not end, so its failure has to come from the 2000 bytes received or from the
  // announced length.
  const auto budget = std::make_shared<ByteBudget>(6000);
  EXPECT_TRUE(fetch({.url = site.url() + "/unannounced", .budget = budget}).completed());
  EXPECT_EQ(budget->left(), 1000u);
  for (const char* path :
       {"/unannounced", "/unannounced-then-stall", "/announced-then-stall", "/announced"}) {
    EXPECT_EQ(fetch({.url = site.url() + path, .maxBytes = 1000}).error, "the reply is too long") << path;
    EXPECT_EQ(fetch({.url = site.url() + path, .budget = budget}).error, "the reply is too long") << path;
  }
}

TEST_F(HttpTest, ADroppedRequestIsNeverAnswered) {
  std::string heard;
  const auto hear = [&](const HttpResponse& response) { heard += response.body; };
  HttpLoader reused, outliving;
  // This loader is destroyed at the end of the statement, with its request still unanswered.
  HttpLoader().load({site.url() + "/echo", HttpMethod::Post, "destroyed"}, hear);
  reused.load({site.url() + "/echo", HttpMethod::Post, "replaced"}, hear);
  // Leaves time for the second reply to come in before it is replaced; even then hear must not get
  // it.
  app().http().wait(1000);
  reused.load({site.url() + "/echo", HttpMethod::Post, "last"}, hear);
  ASSERT_TRUE(runUntil([&] { return !reused.loading(); }));
  EXPECT_EQ(heard, "last");
  EXPECT_FALSE(app().http().busy());

  // Leaves a request open while the app and then the transport go away; the loader itself is
  // destroyed after both.
  outliving.load({site.url()}, hear);
  stop();
  config.http.reset();
}

}  // namespace
}  // namespace rt
