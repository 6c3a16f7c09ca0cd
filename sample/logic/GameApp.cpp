// The game logic. It ships in the asset package, and the launcher enters it through the two methods that
// NK_MODULE names at the end.
#include <iostream>

#include "GameMain/Scripts/Runtime/Extension/Await/AwaitableExtensions.h"
#include "GameMain/Scripts/Runtime/Extension/Timer/TimerComponent.h"
#include "GameMain/Scripts/Runtime/GameModule.h"
#include "GameMain/Scripts/Runtime/Loading/UILoadMgr.h"
#include "GameMain/Scripts/Runtime/Network/NetworkChannelHelper.h"
#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "NkLibs/Core.h"
#include "NkLibs/NkConst.h"
#include "host/engine/Engine.h"
#include "host/framework/Log.h"
#include "host/framework/network/NetworkComponent.h"
#include "host/modules/ModuleExport.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "sample/logic/Battle.h"
#include "sample/messages/Game.pb.h"

namespace NkSample {
namespace {

using namespace NkGame;
using namespace NkHost;
using namespace NkLibs;
using FrameworkExtensions::Await::AwaitableExtensions;

constexpr int TICK_MILLISECONDS = 30;

/// The address is "host:port". The channel is made once, and connects again on each call.
void Connect(const std::string& address) {
  // The channel is looked up first, so a retry reuses it and its helper instead of creating a
  // second one by the same name.
  Handle<NetworkChannel> channel = GameModule::Network()->GetNetworkChannel("Game");
  if (!channel) {
    channel = GameModule::Network()->CreateNetworkChannel("Game", std::make_shared<NetworkChannelHelper>());
  }
  // The last colon splits the address, so "[::1]:9000" keeps its host whole and yields port 9000.
  // The port must be numeric, as stoi throws otherwise.
  const std::size_t colon = address.rfind(':');
  channel->Connect(address.substr(0, colon), std::stoi(address.substr(colon + 1)));
}

// Runs one whole session: connect, log in, fight until a squad falls, then announce the checksum.
// It waits at each co_await without blocking the frame loop.
NkBase::Task<> Play() {
  Connect(NkConst::SERVER_URL);
  Messages::LoginRequest login;
  login.set_user_id("player");
  std::shared_ptr<Messages::LoginReply> reply;
  try {
    reply = co_await AwaitableExtensions::SendAsync<Messages::LoginReply>(*GameModule::Network(),
                                                                          Messages::LOGIN, login);
  } catch (const NetworkError& error) {
    Log::Error("The game server is out of reach: {0}", error.what());
    // A retry starts a fresh Play from the connection onward, while this one ends at once, so two
    // sessions do not run side by side.
    LaunchScreen::AskOrQuit(LaunchText::AskRetryAppVersion, [] { Play().Forget(); });
    co_return;
  }

  UILoadMgr::Instance().HideAll();
  co_await Engine::EndOfFrame();
  std::cout << "game started: " << reply->greeting() << std::endl;
  Core::Event().Emit(ENkEventId::GameStart);

  // The server's seed fixes the battle. It lives in the coroutine's frame, so its state survives
  // the waits between ticks.
  Battle battle(reply->battle_seed());
  while (!battle.IsOver()) {
    // The timer only sets the pace. Ticks take no elapsed time, so a late one does not change the
    // checksum.
    co_await GameModule::Timer()->OnceTimerAsync(TICK_MILLISECONDS);
    battle.Tick();
  }
  Core::Event().Emit(ENkEventId::BattleGameEnd, battle.Checksum());
}

void OnBattleEnd(std::uint64_t checksum) {
  std::cout << NkBase::Format("battle checksum {0:x16}", checksum) << std::endl;
  Rv3::SDK::PlatformLoginManager::Instance().CloseApplication();
}

struct GameApp {
  // This must run before StartGameLogic: the battle allocates from the pool set up here, and
  // without the listener nothing here would close the app at its end.
  static void Entrance(const ObjectArray& /*objects*/) {
    NkAllocator::Init(std::make_shared<PoolDictionary>());
    Core::Event().AddListener(ENkEventId::BattleGameEnd, &OnBattleEnd);
  }

  // Returns at the first wait inside Play, long before the battle is over.
  static void StartGameLogic() { Play().Forget(); }
};

}  // namespace
}  // namespace NkSample

// The launcher goes by these strings, so a C++ method can be renamed freely as long as its string
// stays.
NK_MODULE("GameLogic", {"GameApp",
                        {{"Entrance", &NkSample::GameApp::Entrance},
                         {"StartGameLogic", &NkSample::GameApp::StartGameLogic}}});
