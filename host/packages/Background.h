#pragma once

#include <future>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>

#include "foundation/Task.h"
#include "host/engine/Engine.h"

namespace NkHost {

/// Runs `work(stop_token)` on a thread of its own, and completes in the first frame that finds it over.
/// Destroying the pending task, as shutdown does, asks the work to stop and waits for it.
template <class F, class T = std::invoke_result_t<F, std::stop_token>>
NkBase::Task<T> InBackground(F work) {
  std::packaged_task<T(std::stop_token)> job(std::move(work));
  std::future<T> result = job.get_future();
  std::jthread thread(std::ref(job));
  do {
    co_await Engine::NextFrame();
  } while (result.wait_for(Duration::zero()) != std::future_status::ready);
  thread.join();
  co_return result.get();
}

}  // namespace NkHost
