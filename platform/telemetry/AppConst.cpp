/*
 * Collects the identity values that tracker records carry. The constructor draws the launch
 * identifier at once, while the device's texts stay empty until Init copies them from the engine.
 * The static clock and digest helpers serve both this constructor and PellTracker.
 */
#include "platform/telemetry/AppConst.h"

#include <array>
#include <chrono>
#include <stdexcept>

#include <openssl/evp.h>

#include "foundation/Format.h"
#include "host/device/CrashReporter.h"
#include "host/engine/Engine.h"
#include "platform/config/PublisherSettings.h"

namespace Rv3::SDK {

using NkHost::Engine;

AppConst::AppConst()
    : startId(MD5Encrypt(NkBase::Format("{0}&time_stamp={1}&{2}", Engine::RandomRange(0, 100000),
                                        GetNowTimestamp(), PublisherSettings::Get().signingSalt))) {
  NkHost::CrashReporter::SetContext("Character", {{"startId", startId}});
}

void AppConst::Init() {
  const NkHost::AppInfo& app = Engine::App();
  uniqueId = app.deviceId;
  deviceId = app.deviceId;
  osVersion = app.operatingSystem;
  deviceModel = app.deviceModel;
}

std::int64_t AppConst::GetNowTimestamp() {
  // Rounds down, so a started millisecond does not count.
  return std::chrono::floor<std::chrono::milliseconds>(Engine::Clock().UtcNow().time_since_epoch()).count();
}

std::string AppConst::MD5Encrypt(std::string_view input) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(input.data(), input.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available.");
  }
  std::string hex;
  // Two digits with a leading zero: a byte of 10 gives 0a, and 16 bytes give 32 characters.
  for (const unsigned char byte : digest) hex += NkBase::Format("{0:x2}", byte);
  return hex;
}

}  // namespace Rv3::SDK
