/*
 * Tests awaited web requests and downloads against a loopback server, and the awaiting of a single
 * AsyncOperation. The fixture's routes reply normally, hold a reply until the test releases it,
 * break off halfway, or echo what was posted. Read turns a result into text while it is still
 * valid, so most tests compare strings; the counts of the reference pool then show whether results
 * were given back.
 */
#include <future>

#include <httplib.h>

#include "GameMain/Scripts/Runtime/Extension/Await/AsyncExtension.h"
#include "GameMain/Scripts/Runtime/Extension/Await/AwaitDataWrap.h"
#include "GameMain/Scripts/Runtime/Extension/Await/AwaitableExtensions.h"
#include "host/engine/Files.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/web/DownloadComponent.h"
#include "host/framework/web/WebRequestComponent.h"
#include "sample/services/LoopbackServer.h"
#include "tests/support/GameTest.h"

namespace NkTest {
namespace {

using namespace FrameworkExtensions::Await;
using namespace NkHost;
using NkBase::Task;
using NkGame::GameModule;
using testing::ElementsAre;
using testing::HasSubstr;

/// What the awaiting code finds in a result: "user data: body" or "user data: error message".
template <class Result>
Task<std::string> Read(Task<std::shared_ptr<Result>> request) {
  const std::shared_ptr<Result> result = co_await request;
  // User data has to be a const char* here, or the cast throws. A request without any gives an
  // empty text, hence ": content" in the first test.
  std::string text = result->UserData().has_value() ? std::any_cast<const char*>(result->UserData()) : "";
  if (result->IsError()) co_return text + ": error " + result->ErrorMessage();
  // Only a web result carries a body, so a successful download reads as its user data alone.
  if constexpr (std::same_as<Result, WebResult>) text += ": " + std::string(NkBase::AsText(*result->Bytes()));
  co_return text;
}

class AwaitTransferTest : public GameTest {
 protected:
  AwaitTransferTest() { StartGame(); }

  void AddRoutes(httplib::Server& routes) {
    using httplib::Request, httplib::Response;
    routes.Get("/file", [](const Request&, Response& reply) { reply.set_content("content", "text/plain"); });
    // A promise gives out its future once, so the handler keeps a shared one that can be copied
    // and waited on repeatedly. The limit of a minute frees the server's thread if a test ends
    // without releasing it.
    routes.Get("/held",
               [held = release.get_future().share()](const Request&, Response&) { held.wait_for(1min); });
    routes.Get("/cut", [](const Request&, Response& reply) {
      // Announces 100 bytes, sends 4 and gives up, so the client sees the connection end too
      // early.
      reply.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    routes.Post("/echo", [](const Request& request, Response& reply) {
      // The parameter exists only if the body was sent and parsed as a form. Raw bytes such as "a
      // b=raw" come back whole, name included.
      reply.set_content(request.has_param("a b") ? request.get_param_value("a b") : request.body,
                        "text/plain");
    });
  }

  template <class... Args>
  auto Request(const std::string& path, Args... args) {
    return AwaitableExtensions::AddWebRequestAsync(*GameModule::WebRequest(), server.Url() + path, args...);
  }

  Task<std::string> Download(const std::filesystem::path& file, const std::string& path) {
    return Read(
        AwaitableExtensions::AddDownloadAsync(*GameModule::Download(), file, server.Url() + path, "mine"));
  }

  // Must precede the server, whose constructor calls AddRoutes and takes the future from it.
  std::promise<void> release;
  NkSample::LoopbackServer server{{this, &AwaitTransferTest::AddRoutes}};
};

TEST_F(AwaitTransferTest, NeedsOneSubscriptionFirst) {
  EXPECT_THAT([&] { Request("/file").Forget(); }, testing::ThrowsMessage<std::runtime_error>(
                                                      "Use await/async extensions must to subscribe event!"));
  AwaitableExtensions::SubscribeEvent();
  // The subscription is made once for each game; a second is refused, and the first keeps working.
  EXPECT_THROW(AwaitableExtensions::SubscribeEvent(), FrameworkError);
  EXPECT_EQ(Await(Read(Request("/file"))), ": content");
}

TEST_F(AwaitTransferTest, AWebRequestGetsPostsOrEndsInAnErrorResult) {
  AwaitableExtensions::SubscribeEvent();
  WebForm form;
  form.AddField("first", "1");
  // Unescaped, the value would be cut at "&" and its "+" would turn into a space, so the echo
  // proves that name and value are encoded.
  form.AddField("a b", "x&y=+网");
  EXPECT_EQ(Await(Read(Request("/echo", form, "form"))), "form: x&y=+网");
  EXPECT_EQ(Await(Read(Request("/echo", NkBase::ToBytes("a b=raw"), "bytes"))), "bytes: a b=raw");
  // A failed request does not throw when awaited: the error is in the result, next to the user
  // data.
  EXPECT_EQ(Await(Read(Request("/none", std::nullopt, "get"))),
            "get: error The server answered with status 404.");
  EXPECT_EQ(ReferencePool::InUseCount(typeid(WebResult)), 0u);
  EXPECT_EQ(ReferencePool::InUseCount(typeid(AwaitDataWrap<WebResult>)), 0u);
}

TEST_F(AwaitTransferTest, ResultsStayValidUntilNoRequestIsPending) {
  AwaitableExtensions::SubscribeEvent();
  // As long as this one is pending, the results of other awaited requests must not be recycled.
  const auto held = Request("/held");
  GameModule::WebRequest()->AddWebRequest(server.Url() + "/file");  // not awaited, so it does not count
  const auto first = Await(Request("/file"));
  // Gives the game a few frames in which it could wrongly recycle the first result.
  Step(3);
  EXPECT_EQ(first->Bytes(), NkBase::ToBytes("content"));
  release.set_value();
  Await(held);
  // The shared pointer still holds the object, but its content was cleared when it went back to
  // the pool.
  EXPECT_EQ(first->Bytes(), std::nullopt);
  EXPECT_EQ(ReferencePool::InUseCount(typeid(WebResult)), 0u);
}

TEST_F(AwaitTransferTest, ADownloadReplacesItsFileWholeOrNotAtAll) {
  AwaitableExtensions::SubscribeEvent();
  const std::filesystem::path file = folder / "new/file.txt";
  EXPECT_EQ(Await(Download(file, "/file")), "mine");
  // Four ways to fail once the file exists: an error status, a body cut short, a target below a
  // regular file, and a target that is a directory. The file's content is checked at the end of
  // the test.
  EXPECT_THAT(Await(Download(file, "/none")), HasSubstr("mine: error The server answered with status 404."));
  EXPECT_THAT(Await(Download(file, "/cut")), HasSubstr("mine: error"));
  EXPECT_THAT(Await(Download(file / "below", "/file")), HasSubstr("mine: error"));
  EXPECT_THAT(Await(Download(file.parent_path(), "/file")), HasSubstr("mine: error"));
  EXPECT_EQ(ReferencePool::InUseCount(typeid(DownLoadResult)), 0u);

  const auto pending = Download(file, "/held");
  Step(3);
  // The engine goes while the download is held, and only then may the server reply. The task is
  // therefore never completed.
  engine.reset();
  // Also spares the server's destructor the rest of the minute that the handler would wait.
  release.set_value();
  EXPECT_FALSE(pending.IsDone());
  EXPECT_EQ(ReadTextFile(file), "content");
  const std::filesystem::directory_iterator entries(file.parent_path());
  // The file is alone in its directory, so neither the failures nor the abandoned download left a
  // partial file.
  EXPECT_THAT(std::vector<std::filesystem::path>(begin(entries), end(entries)), ElementsAre(file));
}

// Makes Complete callable from the test, which plays the part of the engine.
struct Operation : AsyncOperation {
  using AsyncOperation::Complete;
};

Task<> WaitFor(Operation* operation) { co_await NkGame::AsyncExtension::GetAwaiter(*operation); }

TEST(AsyncExtension, ResumesWhenTheOperationIsComplete) {
  Operation operation;
  // The coroutine runs at once up to its co_await and stays suspended there.
  const Task<> wait = WaitFor(&operation);
  EXPECT_FALSE(wait.IsDone());
  // Resumes the coroutine within this call, as no frame is stepped before the check.
  operation.Complete();
  EXPECT_TRUE(wait.IsDone());
  // An operation that is complete already does not hold up the coroutine, which is done on return.
  EXPECT_TRUE(WaitFor(&operation).IsDone());
}

}  // namespace
}  // namespace NkTest
