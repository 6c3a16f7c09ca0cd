#include <chrono>
#include <ctime>

#include "host/engine/Engine.h"
#include "host/engine/Files.h"
#include "platform/agents/AccountAgent.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "platform/sdk/SdkLog.h"

// The two web requests of the launch.
namespace Rv3::SDK {

using NkBase::Task;
using NkHost::Engine;

namespace {

/// The local date and time in units of 100 ns since the start of the year 1.
std::int64_t LocalTicks() {
  using namespace std::chrono;
  using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

  const system_clock::time_point now = Engine::Clock().UtcNow();
  const std::time_t time = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&time, &local);
  return (floor<Ticks>(now) + seconds(local.tm_gmtoff) - sys_days(year(1) / January / 1)).count();
}

/// The reply's text; empty, and logged behind `failureText`, when there is none, it is longer than a record
/// may be, or it has not all come within the client's default timeout.
Task<std::string> Fetch(std::string address, const char* failureText) {
  const Task<NkHost::HttpResponse> reply =
      Engine::Http().Send({.url = std::move(address), .maxBodySize = JsonValue::MAX_RECORD_LENGTH});
  const NkHost::HttpResponse response = co_await reply;
  if (response.Succeeded() && !response.body.empty()) co_return NkHost::DecodeText(response.body);
  SdkLog::Error("{0}{1}", failureText, response.error);
  co_return std::string();
}

}  // namespace

bool AccountAgent::TryStore(const NkBase::Action<>& parse) {
  bool stored = false;
  NkHost::EngineLog::Guard([&] {
    parse();
    stored = true;
  });
  return stored;
}

void AccountAgent::RequestVersionInfo(const std::string& version, VersionCallback callback) {
  SdkLog::Info("[SDK] ：版控 version = {0}", version);
  routineHost->StartRoutine(VersionRoutine(std::move(callback)));
}

Task<> AccountAgent::VersionRoutine(VersionCallback callback) {
  co_await Engine::NextFrame();
  const std::string address =
      NkBase::Format("{0}&t={1}", PlatformLoginManager::RequirePlatConfig().ReqResUrl(), LocalTicks());
  SdkLog::Info("获取version：地址 = {0}", address);
  const std::string reply = co_await Fetch(address, "下载配置数据失败！");

  NkPlatform::PlatInfoConfig& config = PlatformLoginManager::RequirePlatConfig();
  const bool stored = !reply.empty() && TryStore([&] { config.SetVersionInfo(reply); });
  if (!callback) co_return;
  if (stored) {
    callback(config.CheckForceUpdate() ? VersionResult::FORCE_UPDATE : VersionResult::STORED);
  } else {
    callback(VersionResult::FAILED);
  }
}

void AccountAgent::RequestGateInfo(const std::string& version, SdkCallback callback) {
  SdkLog::Info("[SDK] ：请求版控! version = {0}", version);
  routineHost->StartRoutine(GateRoutine(std::move(callback)));
}

Task<> AccountAgent::GateRoutine(SdkCallback callback) {
  co_await Engine::NextFrame();
  const std::string address = PlatformLoginManager::RequirePlatConfig().ReqGateUrl();
  SdkLog::Info("获取gate服务器列表：地址 = {0}", address);
  const std::string reply = co_await Fetch(address, "下载服务器配置失败！");
  if (reply.empty()) co_return;

  PlatformLoginManager::RequirePlatConfig().SetGateInfo(reply);
  if (callback) callback(std::nullopt);
}

}  // namespace Rv3::SDK
