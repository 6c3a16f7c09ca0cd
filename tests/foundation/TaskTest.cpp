/*
 * Checks the order in which coroutines resume when a source completes, which errors reach the
 * unhandled-error handler, and what becomes of coroutines that never finish. The shared trace
 * records who ran, and its use count shows which coroutine frames still exist.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/Task.h"

namespace NkBase {
namespace {

Task<int> Append(Task<int> input, std::shared_ptr<std::string> trace, char mark) {
  const int value = co_await input;
  *trace += mark;
  co_return value + 1;
}

TEST(Task, CompletingResumesTheWaitersOnTheSpotAndInOrder) {
  const auto trace = std::make_shared<std::string>();
  const TaskSource<int> source;
  // Each Append adds one: 1 becomes 2 in the inner call and 3 in the outer.
  const Task<int> chain = Append(Append(source.GetTask(), trace, 'a'), trace, 'b');
  Append(source.GetTask(), trace, 'c').Forget();
  EXPECT_THROW(chain.Result(), InvalidOperationError);

  EXPECT_TRUE(source.SetResult(1));
  EXPECT_FALSE(source.SetResult(5));
  EXPECT_EQ(*trace, "abc");
  EXPECT_EQ(chain.Result(), 3);
  // The source is already complete, so this coroutine runs to its end without suspending.
  EXPECT_EQ(Append(source.GetTask(), trace, 'd').Result(), 2);
}

TEST(Task, OnlyAnErrorThatNobodyReadIsReported) {
  static std::vector<std::string> reports;
  SetUnhandledTaskErrorHandler([](const std::exception_ptr& error) { reports.push_back(Describe(error)); });
  {
    const TaskSource<int> source;
    // The null trace is never dereferenced, because the await throws first.
    const Task<int> kept = Append(source.GetTask(), nullptr, 'a');
    Append(source.GetTask(), nullptr, 'b').Forget();
    // A null error is refused and leaves the source open for the real one below.
    EXPECT_THROW(source.SetError(std::exception_ptr()), NullReferenceError);
    source.SetError(FormatError("bad"));
    EXPECT_THROW(kept.Result(), FormatError);
  }
  EXPECT_EQ(reports, std::vector<std::string>{"NkBase::FormatError: bad"});
}

TEST(Task, ADestroyedCoroutineIsReleasedAndNeverResumed) {
  const auto trace = std::make_shared<std::string>();
  const TaskSource<int> source;
  const Task<int> abandoned = Append(source.GetTask(), trace, 'a');
  Append(Append(source.GetTask(), trace, 'b'), trace, 'c').Forget();

  abandoned.Abandon();
  // The test's own pointer and the frames of b and c remain.
  EXPECT_EQ(trace.use_count(), 3);
  DestroyPendingTasks();
  EXPECT_EQ(trace.use_count(), 1);
  source.SetResult(1);
  EXPECT_EQ(*trace, "");
}

}  // namespace
}  // namespace NkBase
