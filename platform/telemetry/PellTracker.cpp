/*
 * Builds one signed JSON record per event and posts it without waiting for the reply.
 * TrackLaunchStep shapes its arguments and hands them to Track, which puts the common values
 * before the event's own, signs the record and starts Post as a detached task. The nonce is drawn
 * once, in the constructor, and is shared by all records of this tracker, so their signatures
 * differ by time stamp and user id.
 */
#include "platform/telemetry/PellTracker.h"

#include <stdexcept>

#include "NkLibs/NkConst.h"
#include "host/engine/Engine.h"
#include "platform/config/PublisherSettings.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "platform/sdk/SdkLog.h"

namespace Rv3::SDK {

using NkBase::Format;
using NkHost::Engine;
using NkHost::EngineLog;

namespace {

/// The values that every record begins with.
std::vector<JsonValue> CommonValues(std::int64_t timeStamp, std::uint64_t uid) {
  PlatformLoginManager& bridge = PlatformLoginManager::Instance();
  const AppConst& app = bridge.AppConst();
  // The array carries no names, so a value inserted here shifts all that follow it, the event's
  // own included.
  return {timeStamp,
          app.worldId,
          uid,
          app.sdkUid,
          app.uniqueId,
          app.startId,
          app.platform,
          app.mpPlatform,
          app.osVersion,
          app.deviceId,
          app.deviceModel,
          Engine::App().identifier,
          Engine::App().version,
          bridge.posId,
          bridge.Channel(),
          app.ip,
          app.roleLv,
          app.roleStageId};
}

// The strings are taken by value because the coroutine outlives the call that starts it, and
// references would dangle once it suspends.
NkBase::Task<> Post(std::string address, std::string json, NkBase::Action<> cb) {
  SdkLog::Info("发送打点!{0},url={1}", json, address);
  try {
    const NkBase::Task<NkHost::HttpResponse> reply = Engine::Http().Send(
        {.url = address, .body = NkBase::ToBytes(json), .headers = {"Content-Type: application/json"}});
    const NkHost::HttpResponse response = co_await reply;
    if (response.Succeeded()) {
      // Runs inside the try block: an exception from the callback is logged below as a tracking
      // failure, although the service has taken the record.
      if (cb) cb();
      SdkLog::Info("打点响应内容: {0}", NkBase::AsText(response.body));
    } else {
      EngineLog::Error(Format("打点请求失败: {0}, Code: {1}", response.error, response.status));
    }
  } catch (const std::exception& error) {
    EngineLog::Warning("打点过程发生异常: " + address);
    EngineLog::Error(NkBase::Describe(error));
  }
}

}  // namespace

JsonValue PellTracker::TrackerData::ToJson() const {
  return JsonValue::Object({{"nonce", nonce},
                            {"time_stamp", time_stamp},
                            {"sdk_uid", sdk_uid},
                            {"sign", sign},
                            {"data", JsonValue::Array(data)}});
}

PellTracker::PellTracker()
    : url(NkLibs::NkConst::SDK_TRACKER), nonce(GenerateRandomString(Engine::RandomRange(3, 10))) {}

void PellTracker::Track(NkBase::Action<> cb, const std::vector<JsonValue>& args) {
  if (PlatformLoginManager::Instance().IsAudit()) return;

  // An empty list throws out_of_range here, so the range that starts at args.begin() + 1 below is
  // valid.
  TrackerData record{.nonce = nonce, .time_stamp = GetNowTimestamp(), .sdk_uid = args.at(0).AsUInt64()};
  record.data = CommonValues(record.time_stamp, record.sdk_uid);
  record.data.insert(record.data.end(), args.begin() + 1, args.end());
  // Covers the same nonce, time stamp and id that the record carries. The id is called uid in the
  // signed text and sdk_uid in the JSON.
  record.sign = MD5Encrypt(Format("nonce={0}&time_stamp={1}&uid={2}&{3}", nonce, record.time_stamp,
                                  record.sdk_uid, PublisherSettings::Get().signingSalt));
  if (url.empty()) {
    SdkLog::Info("没有域名不上报了");
    return;
  }
  Post(url + "tracker", record.ToJson().ToString(), std::move(cb)).Forget();
}

void PellTracker::TrackLaunchStep(std::uint64_t uid, std::int32_t step) {
  if (step < 0) throw std::invalid_argument("A launch step cannot be negative.");
  std::vector<JsonValue> steps;
  // Lists all steps up to this one: step 3 gives 1, 2, 3, and step 0 gives an empty list.
  for (std::int32_t passed = 0; passed < step; ++passed) steps.emplace_back(passed + 1);
  Track(nullptr, {uid, app_funnel, step, JsonValue::Array(steps), Engine::Prefs().GetInt(app_funnel)});
}

std::string PellTracker::GenerateRandomString(std::int32_t length) {
  constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  for (std::int32_t i = 0; i < length; ++i) text += ALPHABET[Engine::RandomRange(0, ALPHABET.size())];
  return text;
}

}  // namespace Rv3::SDK
