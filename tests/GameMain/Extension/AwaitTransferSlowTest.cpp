/*
 * Checks that a web request which takes over a minute still succeeds as long as bytes keep
 * arriving. The file is served through a link of limited rate, and the test steps the game until
 * the awaiting coroutine has its outcome.
 */
#include "GameMain/Scripts/Runtime/Extension/Await/AwaitableExtensions.h"
#include "foundation/Format.h"
#include "host/engine/Files.h"
#include "tests/support/GameTest.h"
#include "tests/support/SlowLink.h"

namespace NkTest {
namespace {

using namespace FrameworkExtensions::Await;
using NkBase::Task;
using NkGame::GameModule;

/// Read while the result is valid: the number of bytes, or the error.
Task<std::string> Outcome(Task<std::shared_ptr<WebResult>> request) {
  const std::shared_ptr<WebResult> result = co_await request;
  co_return result->IsError() ? result->ErrorMessage() : NkBase::Format("{0} bytes", result->Bytes()->size());
}

class AwaitTransferOverASlowLink : public GameTest {
 protected:
  AwaitTransferOverASlowLink() { StartGame(); }
};

TEST_F(AwaitTransferOverASlowLink, AWebRequestThatKeepsBringingBytesIsNotCutByItsLength) {
  // 66 times 8,192 is 540,672 bytes, so the transfer takes about 66 seconds.
  constexpr std::size_t RATE = 8 << 10, SIZE = 66 * RATE;  // longer than a minute
  NkHost::ReplaceFile(folder / "image.png", NkBase::Bytes(SIZE, 0x5a));
  const SlowLink link(folder.Path(), RATE);

  AwaitableExtensions::SubscribeEvent();
  const Task<std::string> outcome =
      Outcome(AwaitableExtensions::AddWebRequestAsync(*GameModule::WebRequest(), link.Url() + "/image.png"));
  // Two minutes leave room beyond those 66 seconds. The assertion ends the test on a timeout,
  // before the result of an unfinished task is read.
  ASSERT_TRUE(StepUntil([&] { return outcome.IsDone(); }, FRAME, 2min));
  EXPECT_EQ(outcome.Result(), NkBase::Format("{0} bytes", SIZE));
}

}  // namespace
}  // namespace NkTest
