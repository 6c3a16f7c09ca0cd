/*
 * Answers the publisher's bridge calls with engine messages instead of return values. Each
 * answering method pairs a bridge name with a message name and a payload function, and its call
 * runs through Answer, which sends either the next scripted payloads or the default one. Scripts
 * are queued by message name, not by method. Unlocked achievements are the state that one call
 * leaves behind for another.
 */
#include "sample/device/SimulatedPublisherSdk.h"

#include <algorithm>

#include "host/engine/Engine.h"
#include "platform/sdk/JsonValue.h"
#include "sample/services/LocalServices.h"

namespace NkSample {

using NkHost::Engine;
using Rv3::SDK::JsonValue;
using Arguments = SimulatedAndroid::Arguments;

namespace {

JsonValue Success() { return JsonValue::Object({{"success", true}, {"message", "ok"}}); }

}  // namespace

SimulatedPublisherSdk::SimulatedPublisherSdk(SimulatedAndroid& android, std::string servicesUrl)
    : accessToken("token-" + std::to_string(Engine::RandomRange(100'000'000, 1'000'000'000))),
      m_Bridge(android.Class("com.pell.sdk.helper.WbSDKHelper")),
      m_ServicesUrl(std::move(servicesUrl)) {
  for (const char* silent : {"appReview", "attentionNonageCantPlay", "attentionTimeOver", "changeSDKLanguage",
                             "csEnter", "exitGame", "realNameAuth", "statsEventCustomSet", "statsEventPreSet",
                             "track", "userAgreement", "userCenter"}) {
    m_Bridge.AddMethod(silent);
  }
  m_Bridge.AddMethod("getReYunChannelId", "simulated");
  AddAccountMethods();
  AddGameServiceMethods();
}

void SimulatedPublisherSdk::Script(const std::string& message, std::vector<std::string> payloads) {
  // An empty list is still queued as a turn of its own, which is how one answer is silenced.
  m_Scripts[message].push_back(std::move(payloads));
}

void SimulatedPublisherSdk::Send(std::string message, std::string payload) {
  Engine::Scene().SendMessage("PellSDKListener", std::move(message), std::move(payload));
}

std::string SimulatedPublisherSdk::CollectResRecord() const {
  // Both addresses carry the app's version: version 1.2 gives "?type_id=1&version=1.2".
  const std::string query = "?type_id=1&version=" + Engine::App().version;
  const JsonValue record =
      JsonValue::Object({{"gate_list", m_ServicesUrl + LocalServices::GATE_LIST_PATH + query},
                         {"client_res_v1", m_ServicesUrl + LocalServices::VERSION_PATH + query},
                         {"is_audit", isAudit ? 1 : 0}});
  return record.ToString();
}

std::string SimulatedPublisherSdk::NoticeRecord() const {
  return JsonValue::Object({{"notice_addr", m_ServicesUrl + "/notice"}}).ToString();
}

std::string SimulatedPublisherSdk::UserRecord() const {
  const JsonValue record = JsonValue::Object({{"OPEN_ID", openId},
                                              {"ACCOUNT", "guest"},
                                              {"ACCESS_TOKEN", accessToken},
                                              {"IS_GUEST", 1},
                                              {"AGE", 30}});
  return record.ToString();
}

void SimulatedPublisherSdk::AddAccountMethods() {
  // The inner function keeps only the pointer, so the text must outlive the bridge method, as a
  // string literal does.
  const auto always = [](const char* text) { return [text](Arguments) { return std::string(text); }; };
  AddAnsweringMethod("init", "OnInit", always(R"({"MAC":"02:00:00:00:00:00","UUID":"simulated"})"));
  AddAnsweringMethod("getCollectRes", "OnGetCollectRes", [this](Arguments) { return CollectResRecord(); });
  AddAnsweringMethod("getGameResUrls", "OnGetGameResUrls", [this](Arguments) { return NoticeRecord(); });
  AddAnsweringMethod("login", "OnLogin", [this](Arguments) { return UserRecord(); });
  AddAnsweringMethod("accountSwitch", "OnAccountSwitch", [this](Arguments) { return UserRecord(); });
  AddAnsweringMethod("logout", "OnLogout", always(""));
  AddAnsweringMethod("csQueryUnreadMsg", "OnHaveNewMsg", always("0"));
  // Both permission requests answer with the same message, so they draw from one queue of scripts.
  // A script meant for the optional request is used up by the necessary one if that comes first.
  AddAnsweringMethod("requestPermissionsNecessary", "OnPermissionAllSuccess", always(""));
  AddAnsweringMethod("requestPermissionsOptional", "OnPermissionAllSuccess", always(""));
  AddAnsweringMethod("shareImg", "OnShareDone", always("1"));
}

void SimulatedPublisherSdk::AddGameServiceMethods() {
  const auto succeed = [](Arguments) { return Success().ToString(); };
  AddAnsweringMethod("playGamesSignIn", "OnPlayGamesSignIn", succeed);
  AddAnsweringMethod("showAchievements", "OnPlayGamesShowAchievements", succeed);

  AddAnsweringMethod("unlockAchievement", "OnPlayGamesUnlockAchievement", [this](Arguments args) {
    // The id is argument 1, counted from zero.
    const auto& id = SimulatedAndroid::Argument<std::string>(args, 1);
    // A repeated unlock is not stored twice, yet it is answered with success like the first.
    if (std::ranges::count(m_UnlockedAchievements, id) == 0) m_UnlockedAchievements.push_back(id);
    return Success().With("achievementId", id).ToString();
  });
  AddAnsweringMethod("incrementAchievement", "OnPlayGamesIncrementAchievement", [](Arguments args) {
    const JsonValue result =
        Success().With("achievementId", SimulatedAndroid::Argument<std::string>(args, 1));
    // The steps are echoed from the call and not added up, so two calls with 3 steps each answer 3
    // both times.
    return result.With("steps", SimulatedAndroid::Argument<std::int32_t>(args, 2)).ToString();
  });
  AddAnsweringMethod("loadUnlockedAchievements", "OnPlayGamesUnlockedAchievements", [this](Arguments) {
    std::vector<JsonValue> list;
    for (const std::string& id : m_UnlockedAchievements) {
      // The id doubles as the name, since nothing else is kept about an achievement.
      list.push_back(JsonValue::Object({{"achievementId", id}, {"name", id}}));
    }
    return Success().With("achievements", JsonValue::Array(list)).ToString();
  });
}

void SimulatedPublisherSdk::AddAnsweringMethod(std::string method, std::string message, Payload payload) {
  // The function outlives this call, so it holds copies of the message name and the payload
  // function, and a plain pointer to this object.
  m_Bridge.methods[std::move(method)] = [=, this](Arguments args) {
    // The default payload is worked out even when a script replaces it, so its side effects still
    // happen: a scripted unlockAchievement still adds the id to the unlocked list.
    Answer(message, payload(args));
    return NkHost::AndroidValue();
  };
}

void SimulatedPublisherSdk::Answer(const std::string& message, std::string payload) {
  auto& scripts = m_Scripts[message];
  // With no script waiting, the default goes out. After Script("OnLogin", {}) and
  // Script("OnLogin", {"a", "b"}), the first login is silent, the second sends a and then b, and
  // the third sends the default again.
  if (scripts.empty()) return Send(message, std::move(payload));
  for (std::string& scripted : scripts.front()) Send(message, std::move(scripted));
  // The turn is removed only after its payloads are sent, because the loop moves them out of the
  // front entry.
  scripts.pop_front();
}

}  // namespace NkSample
