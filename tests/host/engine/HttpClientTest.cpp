/*
 * Runs real transfers through Engine::Http() against a loopback server and checks their bodies,
 * errors, callbacks and cancelling. The fixture adds routes that answer at once, redirect, hang or
 * send slowly, and a test picks one by its path. The hanging and trickling routes watch
 * m_AfterTest, which becomes ready when the fixture is destroyed. Tests either Await what Send
 * returns or step the engine until the callbacks given to Start have run.
 */
#include <future>
#include <thread>

#include <httplib.h>

#include "host/engine/HttpClient.h"
#include "sample/services/LoopbackServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SilentNameServer.h"

namespace NkTest {
namespace {

using namespace NkHost;
using testing::HasSubstr;

class HttpClientTest : public EngineTest {
 protected:
  // A destructor's body runs before the members are destroyed, so handlers still waiting in /stall
  // or /trickle are let go before m_Server is torn down.
  ~HttpClientTest() override { m_TestOver.set_value(); }

  std::string Url(const std::string& path) const { return m_Server.Url() + path; }

 private:
  void AddRoutes(httplib::Server& server) {
    using httplib::Request, httplib::Response;
    server.Post("/echo", [](const Request& request, Response& response) {
      response.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
    });
    server.Get("/text",
               [](const Request&, Response& response) { response.set_content("0123456789", "text/plain"); });
    server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/text"); });
    server.Get("/local",
               [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
    server.Get("/stall", [this](const Request&, Response&) { m_AfterTest.wait(); });
    // A byte every 10 ms, which never makes a stall by itself.
    server.Get("/trickle", [this](const Request&, Response& response) {
      response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
        // While the test runs the wait times out and one byte goes out. Once the promise is set
        // the result is false, which makes httplib give up the response.
        return m_AfterTest.wait_for(10ms) == std::future_status::timeout && sink.write("x", 1);
      });
    });
    // 10 KiB in a second, a tenth at a time.
    server.Get("/flow", [](const Request&, Response& response) {
      response.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
        // The offset is the number of bytes already sent, so the tenth write of 1024 bytes brings
        // it to 10240 and the next call ends the body.
        if (offset == 10 << 10) {
          sink.done();
          return true;
        }
        std::this_thread::sleep_for(100ms);
        return sink.write(std::string(1 << 10, 'x').data(), 1 << 10);
      });
    });
  }

  // Members are destroyed in reverse order, so the server goes first, while the future that its
  // handlers wait for still exists.
  std::promise<void> m_TestOver;
  std::shared_future<void> m_AfterTest = m_TestOver.get_future();
  NkSample::LoopbackServer m_Server{{this, &HttpClientTest::AddRoutes}};
};

TEST_F(HttpClientTest, GetsThroughARedirectAndPosts) {
  const HttpRequest post{
      .url = Url("/echo"), .body = NkBase::ToBytes("{}"), .headers = {"Content-Type: application/json"}};
  // The route puts the header it received before the body, so one comparison covers both.
  EXPECT_EQ(NkBase::AsText(Await(Engine::Http().Send(post)).body), "application/json {}");
  EXPECT_EQ(NkBase::AsText(Await(Engine::Http().Send({.url = Url("/moved")})).body), "0123456789");
}

TEST_F(HttpClientTest, EveryFailureEndsInAnErrorThatSaysWhy) {
  // Each request can fail in one way. The ten bytes of /text pass a limit of 9 by one. A trickle
  // brings at most 100 bytes a second, below the 1024 asked for, but its gaps of 10 ms are too
  // short for the stall of 300 ms.
  const struct {
    HttpRequest request;
    const char* reason;
  } cases[] = {
      {{.url = Url("/absent")}, "404"},
      {{.url = "file:///etc/passwd"}, "not supported"},
      {{.url = Url("/local")}, "not supported"},
      {{.url = ""}, "URL"},
      {{.url = Url("/text"), .maxBodySize = 9}, "longer than 9"},
      {{.url = Url("/text"), .sink = [](NkBase::ByteView) { throw std::runtime_error("full"); }}, "full"},
      {{.url = Url("/stall"), .stallTimeout = 30ms}, "Nothing arrived"},
      {{.url = Url("/trickle"), .stallTimeout = 300ms, .timeout = {}, .minimumRate = 1024},
       "Less than 1024 bytes a second came in 300 ms"},
  };
  for (const auto& [request, reason] : cases) {
    EXPECT_THAT(Await(Engine::Http().Send(request)).error, HasSubstr(reason)) << request.url;
  }
}

TEST_F(HttpClientTest, ALowRateEndsATransferOnlyOnceAllTheTransfersTogetherBringTooLittle) {
  // Alone this would fail after 300 ms. The flow beside it brings about 10 KiB a second, which
  // lifts the total over 1024 for a whole second, so the trickle must outlive the flow and fail
  // only afterwards.
  const auto trickle = Engine::Http().Send(
      {.url = Url("/trickle"), .stallTimeout = 300ms, .timeout = {}, .minimumRate = 1024});
  EXPECT_EQ(Await(Engine::Http().Send({.url = Url("/flow")})).body.size(), 10u << 10);
  EXPECT_FALSE(trickle.IsDone());
  EXPECT_THAT(Await(trickle).error, HasSubstr("Less than 1024 bytes a second came in 300 ms"));
}

TEST_F(HttpClientTest, ACallbackMayCancelAndStartTransfers) {
  std::vector<std::string> ended;
  // Captured by reference, because the first callback needs the id that is assigned only after
  // that callback was handed over. It would cancel 0 if Start ran callbacks itself.
  HttpClient::TransferId second = 0;
  Engine::Http().Start({.url = "bad://first"}, [&](HttpResponse&) {
    ended.emplace_back("first");
    Engine::Http().Cancel(second);
    Engine::Http().Start({.url = Url("/text")}, [&](HttpResponse&) { ended.emplace_back("third"); });
  });
  second =
      Engine::Http().Start({.url = "bad://second"}, [&](HttpResponse&) { ended.emplace_back("second"); });

  // Had the second transfer not been cancelled, its callback could take the place of "third" among
  // the two awaited.
  ASSERT_TRUE(StepUntil([&] { return ended.size() == 2; }));
  EXPECT_THAT(ended, testing::ElementsAre("first", "third"));
}

TEST_F(HttpClientTest, CancellingNeverWaitsForANameLookUp) {
  const SilentNameServer names;
  const HttpClient::TransferId id =
      Engine::Http().Start({.url = "http://game.example.net/"}, [](HttpResponse&) { ADD_FAILURE(); });
  ASSERT_TRUE(StepUntil([&] { return names.LookUpsUnderWay() == 1; }));
  Engine::Http().Cancel(id);
  // The look-up is still under way right after Cancel returned, so Cancel did not wait for its
  // end.
  EXPECT_EQ(names.LookUpsUnderWay(), 1);
  // Gives a callback that was wrongly kept a chance to run and report the failure.
  Step();
}

}  // namespace
}  // namespace NkTest
