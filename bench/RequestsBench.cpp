#include <ctime>
#include <thread>

#include "GameMain/Scripts/Runtime/Extension/Await/AwaitableExtensions.h"
#include "GameMain/Scripts/Runtime/Network/NetworkChannelHelper.h"
#include "GameMain/Scripts/Runtime/Network/NetworkSuccessEventArgs.h"
#include "bench/BenchGame.h"
#include "bench/Ratio.h"
#include "host/framework/network/NetworkComponent.h"
#include "sample/messages/Game.pb.h"
#include "sample/services/GameServer.h"

namespace NkBench {
namespace {

using FrameworkExtensions::Await::AwaitableExtensions;
using NkGame::GameModule;
using NkSample::GameServer;
using NkSample::Messages::Echo;

constexpr int ROUND_TRIPS = 100'000;

struct Progress {
  int unsent = ROUND_TRIPS;
  int answered = 0;

  std::size_t InFlight() const { return static_cast<std::size_t>(ROUND_TRIPS - unsent - answered); }
};

double Seconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

std::size_t RepliesQueued() {
  return NkHost::ReferencePool::InUseCount(typeid(NkGame::NetworkSuccessEventArgs));
}

/// Keeps one request in flight for as long as there are any to send.
NkBase::Task<> KeepAsking(const Echo* request, Progress* progress) {
  while (progress->unsent > 0) {
    --progress->unsent;
    co_await AwaitableExtensions::SendAsync<Echo>(*GameModule::Network(), NkSample::Messages::ECHO_TEXT,
                                                  *request);
    ++progress->answered;
  }
}

/// Counts the processor time of the game's thread, the connection's and the server's, and steps a frame only
/// once all the replies are there. Waiting would weigh a hundred times more on each request of the baseline,
/// and hide any growth of the work.
template <int InFlight>
void RoundTrips(benchmark::State& state) {
  const GameServer server;
  BenchGame game;
  AwaitableExtensions::SubscribeEvent();
  const auto channel =
      GameModule::Network()->CreateNetworkChannel("game", std::make_shared<NkGame::NetworkChannelHelper>());
  channel->Connect(GameServer::HOST, server.Port());
  Echo request;
  request.set_text("a request of a usual size");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);

  for (auto _ : state) {
    const double start = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    double polling = 0;
    Progress progress;
    for (int i = 0; i < InFlight; ++i) KeepAsking(&request, &progress).Forget();
    for (game.Step(); progress.answered < ROUND_TRIPS; game.Step()) {
      const double pollingStart = Seconds(CLOCK_THREAD_CPUTIME_ID);
      while (RepliesQueued() < progress.InFlight()) {
        if (std::chrono::steady_clock::now() > deadline) return state.SkipWithError("replies are missing");
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      }
      polling += Seconds(CLOCK_THREAD_CPUTIME_ID) - pollingStart;
    }
    state.SetIterationTime((Seconds(CLOCK_PROCESS_CPUTIME_ID) - start - polling) / ROUND_TRIPS);
  }
}

const Registration REQUESTS({.name = "requests",
                             .limit = 1.5,
                             .ours = RoundTrips<10'000>,
                             .baseline = RoundTrips<100>,
                             .timesItself = true});

}  // namespace
}  // namespace NkBench
