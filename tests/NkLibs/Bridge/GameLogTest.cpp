/*
 * Checks that log calls are formatted and passed to the bound sink, while battle lines bypass it
 * and go to subscribers.
 */
#include <gmock/gmock.h>

#include "NkLibs/Bridge/GameLog.h"
#include "tests/support/RecordingGameLog.h"

namespace NkLibs {
namespace {

using testing::ElementsAre;

TEST(GameLog, ForwardsToTheBoundSinkOnly) {
  GameLog::Error("lost");
  EXPECT_EQ(GameLog::GetDebugSetting(), "");
  // Formatting happens even with no sink bound, so a missing argument still throws.
  EXPECT_THROW(GameLog::Info("{1}", 5), NkBase::FormatError);

  NkTest::RecordingGameLog log;
  log.debugSetting = "{}";
  GameLog::Debug("{0}", 1);
  GameLog::Log("{0}", "two");
  GameLog::Info("{{{0}}}", 3);
  GameLog::Warning("{0}", true);
  GameLog::Error("{0}", 5);
  // Without arguments the text is passed on unformatted.
  GameLog::EditorError("{0} as it is");
  GameLog::Assert(false, "untrue");
  EXPECT_THAT(log.lines, ElementsAre("Debug: 1", "Log: two", "Info: {3}", "Warning: True", "Error: 5",
                                     "EditorError: {0} as it is", "Assert: untrue"));
  EXPECT_EQ(GameLog::GetDebugSetting(), "{}");
}

TEST(GameLog, SendsBattleLinesToSubscribersAndNotToTheSink) {
  const NkTest::RecordingGameLog log;
  std::vector<std::string> heard;
  const GameLog::BattleUILogHandler handler = [&](const std::string& msg, int isSp) {
    heard.push_back(msg + "/" + std::to_string(isSp));
  };
  GameLog::SubscribeBattleUI(handler);
  // A second subscription counts separately: the first line is heard twice, and each unsubscribe
  // takes away one.
  GameLog::SubscribeBattleUI(handler);
  GameLog::BattleUI("hit {0}", 3);
  GameLog::UnsubscribeBattleUI(handler);
  // The explicit type makes 7 a format argument. Without it, as in the first call, the number is
  // isSp and {0} stays in the text.
  GameLog::BattleUI<int>("hit {0}", 7);
  GameLog::UnsubscribeBattleUI(handler);
  GameLog::BattleUI("unheard", 0);
  EXPECT_THAT(heard, ElementsAre("hit {0}/3", "hit {0}/3", "hit 7/0"));
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace NkLibs
