// The real program, in real time.
#include <cstdlib>

#include "foundation/Format.h"
#include "host/engine/Files.h"
#include "tests/support/EngineTest.h"

namespace NkTest {
namespace {

using testing::HasSubstr;

struct Outcome {
  int status;
  std::string output, errors;
};

/// With no terminal and no data yet.
Outcome RunGame(const std::string& options) {
  const TemporaryFolder folder;
  const std::string command =
      NkBase::Format("cd '{0}' && '{1}' --headless --data data {2} </dev/null >out 2>err",
                     folder.Path().native(), (BuildFolder() / "bin/sample-game").native(), options);
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), *NkHost::ReadTextFile(folder / "out"), *NkHost::ReadTextFile(folder / "err")};
}

TEST(SampleGame, DownloadsTheGameLogicAndFightsTheSameBattleAsEveryOtherBuild) {
  const Outcome game = RunGame("");
  EXPECT_EQ(game.status, 0) << game.errors;
  EXPECT_EQ(game.output, "game started: Welcome, player\nbattle checksum d8fca3377199ccdd\n");
  EXPECT_THAT(game.errors, HasSubstr("An update is available: 2 file(s)"));
}

TEST(SampleGame, FailsWithTheReasonWhenTheGameCannotStart) {
  const Outcome game = RunGame("--offline --package-version none --answers confirm");
  EXPECT_EQ(game.status, 1);
  EXPECT_EQ(game.output, "");
  EXPECT_THAT(game.errors, HasSubstr("Manifest_QEngine_none"));
  EXPECT_THAT(game.errors, HasSubstr("sample-game: the player quit in ProcedureUpdateManifest\n"));
}

TEST(SampleGame, RefusesABadOptionByName) {
  for (const std::string option : {"--cdn ''", "--answers confirm,yes", "--colour"}) {
    const Outcome game = RunGame(option);
    EXPECT_NE(game.status, 0);
    EXPECT_THAT(game.errors, HasSubstr(option.substr(0, option.find(' '))));
  }
}

}  // namespace
}  // namespace NkTest
