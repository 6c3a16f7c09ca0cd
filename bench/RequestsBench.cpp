#include <thread>

#include "GameMain/Scripts/Runtime/Extension/Await/AwaitableExtensions.h"
#include "GameMain/Scripts/Runtime/Network/NetworkChannelHelper.h"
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
};

/// Keeps one request in flight for as long as there are any to send.
NkBase::Task<> KeepAsking(Progress* progress) {
  Echo request;
  request.set_text("a request of a usual size");
  while (progress->unsent > 0) {
    --progress->unsent;
    co_await AwaitableExtensions::SendAsync<Echo>(*GameModule::Network(), NkSample::Messages::ECHO_TEXT,
                                                  request);
    ++progress->answered;
  }
}

template <int InFlight>
void RoundTrips(benchmark::State& state) {
  const GameServer server;
  BenchGame game;
  AwaitableExtensions::SubscribeEvent();
  const auto channel =
      GameModule::Network()->CreateNetworkChannel("game", std::make_shared<NkGame::NetworkChannelHelper>());
  channel->Connect(GameServer::HOST, server.Port());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);

  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Progress progress;
    for (int i = 0; i < InFlight; ++i) KeepAsking(&progress).Forget();
    while (progress.answered < ROUND_TRIPS) {
      if (std::chrono::steady_clock::now() > deadline) return state.SkipWithError("the replies did not come");
      game.Step();
      std::this_thread::yield();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count() / ROUND_TRIPS);
  }
}

const Registration REQUESTS({.name = "requests",
                             .limit = 1.5,
                             .ours = RoundTrips<10'000>,
                             .baseline = RoundTrips<100>,
                             .timesItself = true});

}  // namespace
}  // namespace NkBench
