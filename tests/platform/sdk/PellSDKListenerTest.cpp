/*
 * Sends messages to PellSDKListener as the SDK would, each a name and a text payload, and checks
 * which callback runs, with what values, and what is logged. The fixture boots the "taptap"
 * channel before it creates the listener. Tests then set the callbacks they need, call Deliver and
 * read the collected results at once. Payloads that cannot be read matter most: some messages
 * still answer with empty values, others only log.
 */
#include "platform/sdk/PellSDKAgent.h"
#include "platform/sdk/PellSDKListener.h"
#include "platform/sdk/SdkRecords.h"
#include "tests/support/PublisherTest.h"

namespace {

using namespace NkPlatform;
using namespace testing;

class SdkMessages : public NkTest::PublisherTest {
 protected:
  // Members are initialised in the order of declaration, so the bridge is booted before the
  // listener is added.
  Bridge& bridge = Boot("taptap");
  PellSDKListener& listener =
      *NkHost::SceneObject::Create("PellSDKListener")->AddComponent<PellSDKListener>();
};

TEST_F(SdkMessages, OnlyALoginIsReadInTheChannelsOwnForm) {
  std::vector<PellUserInfoPtr> users;
  // Both events fill the same list, so the results stand in the order of delivery.
  listener.onLogin = listener.onAccountSwitch = Into(users);
  // The types are mixed up on purpose: the number 7 must come out as the text "7" and the text
  // "21" as the number 21.
  const std::string payload =
      R"({"OPEN_ID":7,"AGE":"21","IS_REAL":1,"THIRD_PLATFORM":"x","ACCESS_TOKEN":"t"})";
  Deliver("OnLogin", payload);
  Deliver("OnAccountSwitch", payload);
  // Only the third message sees the new channel.
  bridge.SetChannel("pellOversea");
  Deliver("OnLogin", payload);

  const std::string common =
      R"({"OPEN_ID":"7","ACCOUNT":"","IS_ACTIVATION":0,"UNFREEZE_TIME":0,"IS_GUEST":0,"AGE":21)";
  ASSERT_THAT(users, SizeIs(3));
  // A login adds the fields of its channel, while the account switch shows just the common ones.
  // ACCESS_TOKEN is in the payload but in none of these loggable forms.
  EXPECT_EQ(users[0]->ToLoggableJson().ToString(), common + R"(,"IS_ADULT":0,"IS_REAL":1})");
  EXPECT_EQ(users[1]->ToLoggableJson().ToString(), common + "}");
  EXPECT_EQ(users[2]->ToLoggableJson().ToString(),
            common + R"(,"IS_THIRD":0,"THIRD_PLATFORM":"x","IS_THIRD_BINDING":0})");
}

TEST_F(SdkMessages, AnUnreadableInitialisationIsAFailedOne) {
  std::vector<std::string> devices;
  listener.onInit = [&](const std::string& mac, const std::string& uuid) {
    devices.push_back(mac + "|" + uuid);
  };
  // A cut object, a number for MAC, a list for UUID and a list in place of the object. Each still
  // calls onInit, with two empty texts, and logs one short error.
  for (const std::string payload : {"{", R"({"MAC":5,"UUID":"u"})", R"({"MAC":"m","UUID":[]})", "[]"}) {
    ClearLog();
    Deliver("OnInit", payload);
    EXPECT_THAT(LoggedErrors(), ElementsAre(SizeIs(Lt(200)))) << payload;
  }
  // A missing field is no error: MAC is just empty, which gives "|u".
  Deliver("OnInit", R"({"UUID":"u"})");
  EXPECT_THAT(devices, ElementsAre("|", "|", "|", "|", "|u"));
}

TEST_F(SdkMessages, AnUnreadablePayloadIsLoggedAndRaisesNothing) {
  // These callbacks must not run, because a login or an increment that cannot be read has no
  // result to hand over.
  listener.onLogin = [](auto&&...) { ADD_FAILURE(); };
  listener.onPlayGamesIncrementAchievement = [](auto&&...) { ADD_FAILURE(); };
  std::string manyValues = "0";
  for (int i = 0; i < 20'000; ++i) manyValues += ",0";
  // Covers an empty text, a byte that is not UTF-8, a number out of range, 1,000 nested lists,
  // 20,001 values, very many long names, a step count that is no number and an unknown message.
  const std::pair<const char*, std::string> cases[] = {
      {"OnLogin", ""},
      {"OnLogin", "{\"ACCOUNT\":\"\xff\"}"},
      {"OnLogin", R"({"AGE":1e30})"},
      {"OnLogin", R"({"a":)" + std::string(1'000, '[') + std::string(1'000, ']') + R"(,"b":1})"},
      {"OnLogin", R"({"a":[)" + manyValues + "]}"},
      {"OnLogin", NkSample::LocalServices::LongNamedObject()},
      {"OnPlayGamesIncrementAchievement", R"({"steps":"many"})"},
      {"OnNothingKnown", ""}};
  for (const auto& [message, payload] : cases) {
    ClearLog();
    Deliver(message, payload);
    // Exactly one error under 200 characters, so even the largest payloads are not quoted in full
    // there.
    EXPECT_THAT(LoggedErrors(), ElementsAre(SizeIs(Lt(200)))) << message << ' ' << payload.substr(0, 40);
  }
}

TEST_F(SdkMessages, GameServiceResultsAreReadLeniently) {
  std::vector<PlayGamesIncrementAchievementResult> results;
  listener.onPlayGamesIncrementAchievement = Into(results);
  // "TRUE" and 2 both count as success, "3" becomes the number 3 and null the default. An empty
  // payload is a silent failure, while a list gets an explaining message.
  const std::pair<const char*, const char*> cases[] = {
      {"", "False||0|"},
      {R"({"success":"TRUE","message":5,"steps":"3","achievementId":"a"})", "True|a|3|5"},
      {R"({"success":2,"message":null,"steps":null})", "True||0|"},
      {"[1]", "False||0|The text is not a JSON object."}};
  for (const auto& [payload, expected] : cases) {
    Deliver("OnPlayGamesIncrementAchievement", payload);
    ASSERT_THAT(results, SizeIs(1)) << payload;
    // Empties the list as well, so the check for a single result holds in the next pass.
    const auto result = std::exchange(results, {}).front();
    EXPECT_EQ(
        NkBase::Format("{0}|{1}|{2}|{3}", result.success, result.achievementId, result.steps, result.message),
        expected);
  }

  std::vector<PlayGamesUnlockedAchievementsResult> lists;
  listener.onPlayGamesUnlockedAchievements = Into(lists);
  // The entry "x" is no object and is skipped, and a missing field becomes empty. An object in
  // place of the list gives no achievements at all.
  Deliver("OnPlayGamesUnlockedAchievements", R"({"achievements":[{"achievementId":"a"},"x",{"name":"B"}]})");
  Deliver("OnPlayGamesUnlockedAchievements", R"({"achievements":{"name":"B"}})");
  EXPECT_THAT(lists.at(0).achievements, ElementsAre(FieldsAre("a", ""), FieldsAre("", "B")));
  EXPECT_THAT(lists.at(1).achievements, IsEmpty());
}

TEST_F(SdkMessages, QuotesAPayloadInFullUpToFourKibibytesAndOnceForEachLine) {
  const auto ignore = [](auto&&...) {};
  listener.onInit = ignore;
  listener.onPlayGamesSignIn = listener.onPlayGamesShowAchievements = ignore;
  listener.onPlayGamesAchievement = listener.onPlayGamesUnlockAchievement = ignore;
  listener.onPlayGamesIncrementAchievement = ignore;
  // Unreadable, so that each game service's result is logged as an error too.
  const std::string longest(4 << 10, '['), tooLong(200'000, '[');
  // A longer payload is cut after 4096 characters and followed by its full size.
  const std::string cut = longest + "... (200000 bytes in all)";
  const struct {
    const char* message;
    std::size_t quotes;  // lines that quote the payload
  } cases[] = {{"OnInit", 1},
               {"OnPlayGamesSignIn", 2},
               {"OnPlayGamesShowAchievements", 2},
               {"OnPlayGamesAchievement", 2},
               {"OnPlayGamesUnlockAchievement", 2},
               {"OnPlayGamesIncrementAchievement", 2}};
  for (const auto& [message, quotes] : cases) {
    for (const std::string& payload : {longest, tooLong}) {
      SCOPED_TRACE(Message() << message << " of " << payload.size() << " bytes");
      ClearLog();
      Deliver(message, payload);
      const bool whole = payload == longest;
      // The two forms exclude each other: a whole quote must not carry the size note, and a cut
      // one must not contain the full payload.
      const Matcher<const std::string&> quoted =
          whole ? Matcher<const std::string&>(AllOf(HasSubstr(payload), Not(HasSubstr(cut))))
                : Matcher<const std::string&>(AllOf(HasSubstr(cut), Not(HasSubstr(payload))));
      const std::vector<std::string> lines = Logged();
      EXPECT_THAT(lines, Contains(quoted).Times(quotes));
      // No line may reach 4296 characters, so one line cannot quote the payload twice.
      EXPECT_THAT(lines, Each(SizeIs(Lt(longest.size() + 200))));
    }
  }
}

TEST_F(SdkMessages, PlainAnswersReachTheirEvents) {
  std::vector<bool> unread;
  Answers tokens;
  listener.onHaveNewMsg = Into(unread);
  listener.onAntiAddictionOut = Into(tokens);
  PellSDKAgent::Init("{}", "1.0");
  PellSDKAgent::CheckCustomNewMsg();
  // Only "1" means that there are new messages; the word "true" reads as false. The first of the
  // three values answers the query made above.
  Deliver("OnHaveNewMsg", "true");
  Deliver("OnHaveNewMsg", "1");
  Deliver("OnAntiAddictionOut", R"({"ACCESS_TOKEN":"t"})");
  // Without a token the callback gets nullopt and not an empty text.
  Deliver("OnAntiAddictionOut", "{}");
  Deliver("OnPermissionPartFail", "?");
  EXPECT_THAT(unread, ElementsAre(false, false, true));
  EXPECT_EQ(tokens, (Answers{"t", std::nullopt}));
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(SdkMessages, APcTokenCarriesTheOpenId) {
  const struct {
    const char *token, *openId;
    std::size_t errors;
  } cases[] = {{"eyJvcGVuaWQiOiJhYmMifQ==.signature", "abc", 0},
               {R"({"openid":42}\signature)", "42", 0},
               {"eyJvcGVuaWQiOiJhYmMifQ==", "42", 0},
               {R"({"signature":1}.x)", "42", 1},
               {R"({"signature.x)", "42", 1},
               {".", "42", 1}};
  // One user serves all cases. The 42 from the second case therefore stays whenever a later token
  // yields no id, whether or not that is logged as an error.
  Rv3::SDK::Define::PellSDKPcUserInfo user;
  for (const auto& [token, openId, errors] : cases) {
    ClearLog();
    user.SetAccessToken(token);
    EXPECT_EQ(user.open_id(), openId) << token;
    // A bad token may be reported, but the message must not repeat its text.
    EXPECT_THAT(LoggedErrors(), AllOf(SizeIs(errors), Each(Not(HasSubstr("signature"))))) << token;
  }
}

}  // namespace
