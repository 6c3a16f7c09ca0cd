#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "NkLibs/Debug/DebugConst.h"
#include "foundation/Errors.h"
#include "host/engine/EngineLog.h"
#include "host/engine/SceneObject.h"
#include "platform/sdk/PellSDKListener.h"
#include "platform/sdk/PellSDKPcUserInfo.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/Fuzzer.h"

namespace NkTest {
namespace {

using namespace NkPlatform;
using Rv3::SDK::JsonValue;
using Rv3::SDK::PlatformLoginManager;

constexpr std::string_view TOKEN_MEMBER = "ACCESS_TOKEN";

/// The answers whose payload carries the user's access token.
constexpr std::string_view ACCOUNT_ANSWERS[] = {
    "OnLogin",         "OnAccountInfoRefresh",   "OnRegister",
    "OnAccountSwitch", "OnGuestBindPhoneSwitch", "OnAntiAddictionOut"};

/// While a message is taken, what is logged or tracked: the engine log's lines, among them every record
/// that the tracker sends, and the loggable form of every user that the listener raises.
std::vector<std::string>* s_Seen = nullptr;

void See(std::string_view text) {
  if (s_Seen) s_Seen->emplace_back(text);
}

/// Every event is bound, as some payloads are read only then. Debug lines are logged too.
PellSDKListener& Listen() {
  NkLibs::DebugConst::LogLevel = NkLibs::EnumLogLevel::None;
  NkHost::EngineLog::AddListener([](NkHost::LogChannel, std::string_view line) { See(line); });

  PellSDKListener& listener = *NkHost::SceneObject::Create("Listener")->AddComponent<PellSDKListener>();
  const auto ignore = [](auto&... events) { ((events = [](const auto&...) {}), ...); };
  ignore(listener.onInit, listener.onAntiAddictionOut, listener.onPlayGamesSignIn,
         listener.onPlayGamesAchievement, listener.onPlayGamesUnlockAchievement,
         listener.onPlayGamesIncrementAchievement, listener.onPlayGamesShowAchievements,
         listener.onPlayGamesUnlockedAchievements);
  listener.onLogin = listener.onAccountInfoRefresh = listener.onRegister = listener.onAccountSwitch =
      listener.onGuestBindPhoneSwitch =
          [](const PellUserInfoPtr& user) { See(user->ToLoggableJson().ToString()); };
  return listener;
}

/// What was seen while the listener took the message.
std::vector<std::string> Take(PellSDKListener& listener, std::string_view name, const std::string& payload) {
  std::vector<std::string> seen;
  s_Seen = &seen;
  try {
    listener.OnMessage(name, payload);
  } catch (const NkBase::FormatError&) {
  } catch (const NkBase::InvalidCastError&) {
  }
  s_Seen = nullptr;
  return seen;
}

std::size_t CountIn(const std::vector<std::string>& lines, std::string_view text) {
  std::size_t count = 0;
  for (const std::string& line : lines) {
    for (std::size_t at = line.find(text); at != std::string::npos; at = line.find(text, at + 1)) ++count;
  }
  return count;
}

/// Takes the account answer again without its tokens, and requires that no token's text was seen more often
/// with them: the payload's other members, and what every answer logs, may hold the same text.
void RequireTokensUnseen(PellSDKListener& listener, std::string_view name, const std::string& payload,
                         const std::vector<std::string>& seen) {
  JsonValue record;
  try {
    record = JsonValue::ParseRecord(payload);
  } catch (const NkBase::FormatError&) {
    return;
  }
  std::vector<std::string> tokens;
  std::vector<JsonValue::Member> others;
  for (const auto& [member, value] : record.Members()) {
    if (member == TOKEN_MEMBER) {
      tokens.push_back(value.Text());
      tokens.push_back(value.ToString());  // as a JSON text shows it
    } else {
      others.emplace_back(member, value);
    }
  }
  if (tokens.empty()) return;

  const std::vector<std::string> seenWithout = Take(listener, name, JsonValue::Object(others).ToString());
  for (const std::string& token : tokens) {
    Require(token.empty() || CountIn(seen, token) <= CountIn(seenWithout, token),
            "An access token is logged or tracked.");
  }
}

}  // namespace

/// The input is the name of a message, a space and its payload. The name "Token" stands for a PC access
/// token.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The engine does not speak the tracker's protocol, so each record is logged and then fails at once.
  static FuzzGame game("unsent:/");
  static PellSDKListener& listener = Listen();
  const auto [name, payload] = SplitName({data, size});
  if (name == "Token") {
    Rv3::SDK::Define::PellSDKPcUserInfo().GenOpenId(payload);
    return 0;
  }

  // The channel decides how a login is read.
  PlatformLoginManager::Instance().SetChannel(size % 2 == 0 ? PlatformLoginManager::PELL_OVERSEA
                                                            : PlatformLoginManager::TAPTAP);
  const std::vector<std::string> seen = Take(listener, name, payload);
  if (std::ranges::find(ACCOUNT_ANSWERS, name) != std::end(ACCOUNT_ANSWERS)) {
    RequireTokensUnseen(listener, name, payload, seen);
  }
  game.Step();  // ends the tracker's requests
  return 0;
}

}  // namespace NkTest
