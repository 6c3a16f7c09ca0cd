/*
 * Plays whole launches against a local world and compares what happened with a script. Start
 * builds the scene and hooks up the listeners, then PlayHere steps the engine until it quits,
 * reading the screen and answering pop-ups between frames. Look, Note and Answer append to m_Trace
 * as things happen, so its order is the order of events. Published files and data folders carry
 * over from one launch to the next; members changed in a child process do not.
 */
#include "tests/support/LaunchTest.h"

#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "GameMain/Scripts/Runtime/Procedure/LaunchProcedures.h"
#include "NkLibs/NkVersion.h"
#include "foundation/TypeName.h"
#include "host/engine/Files.h"
#include "host/ui/ProgressStatus.h"
#include "platform/localization/CustomLocalizationComponent.h"

namespace NkTest {

namespace fs = std::filesystem;
using namespace NkHost;

namespace {

fs::path Remote(const TemporaryFolder& folder) {
  return folder / "cdn/Default" / NkLibs::NkVersion::Version / "Android";
}

void MoveFiles(const fs::path& from, const fs::path& to, const std::string& extension) {
  fs::create_directories(to);
  // Lists the folder in full before moving anything, so that the renames cannot disturb the
  // iteration.
  for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(from), {})) {
    if (file.native().ends_with(extension)) fs::rename(file, to / file.filename());
  }
}

std::string IdAndArguments(std::int32_t id, std::span<const NkBase::FormatArg> arguments) {
  std::string text = std::to_string(id);
  for (const NkBase::FormatArg& argument : arguments) text += " " + argument.ToString();
  return text;
}

}  // namespace

void LaunchTest::SetUp() {
  app.openUrl = [this](const std::string& url) { openedUrls.push_back(url); };
  publisher.options.channels = {channel};
  Publish("1", {});
}

void LaunchTest::Publish(const std::string& version, const AssetFiles& changes) {
  AssetFiles assets = changes;
  const fs::path sample = BuildFolder() / "assets";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sample)) {
    // The changes are already in, and emplace leaves an existing key alone, so a changed file wins
    // over the sample's.
    if (entry.is_regular_file()) assets.emplace(entry.path().lexically_relative(sample), *ReadFile(entry));
  }
  publisher.Publish(assets, version, Remote(folder));
  if (world) world->services.SetVersionRecord({.packageVersion = version});
}

void LaunchTest::Withhold(const std::string& extension) const {
  MoveFiles(Remote(folder), folder / "withheld", extension);
}

// Needs an earlier Withhold, which creates the folder that this reads.
void LaunchTest::Restore() const { MoveFiles(folder / "withheld", Remote(folder), ""); }

void LaunchTest::Play(const std::vector<Launch>& launches) {
  // Needs at least one launch, as the size less one would wrap around for an empty list.
  for (const Launch& launch : std::span(launches).first(launches.size() - 1)) {
    // Output still in the buffers would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      PlayHere(launch);
      std::fflush(nullptr);
      // Leaves without running destructors or exit handlers, which are the parent's to run; hence
      // the flush before it. A failed expectation gives exit code 1, which the parent sees as a
      // status other than 0.
      _exit(HasFailure());
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "An earlier launch failed.";
  }
  PlayHere(launches.back());
}

void LaunchTest::PlayHere(const Launch& launch) {
  Start();
  if (launch.prepare) launch.prepare(*this);

  std::size_t asked = 0;
  ASSERT_TRUE(StepUntil([&] {
    if (m_Away) Step(1, *std::exchange(m_Away, std::nullopt));
    Look();
    // Once the pop-up left open has gone, an equal one counts as new and gets an answer.
    if (!Prompt::Current()) m_Left.reset();
    if (Prompt::Current() && Prompt::Current() != m_Left) {
      // Pop-ups beyond the script are cancelled: with answers "y", the second one gets 'n'.
      Answer(asked < launch.answers.size() ? launch.answers[asked] : 'n', launch);
      ++asked;
    }
    return Engine::IsQuitting();
  })) << m_Trace;

  EXPECT_EQ(m_Trace.substr(1), launch.trace);
  if (launch.failure.empty()) {
    EXPECT_EQ(m_Watch->Failure(), std::nullopt);
  } else {
    EXPECT_THAT(m_Watch->Failure().value_or("The game logic ran."), testing::HasSubstr(launch.failure));
  }
  // The records may still be on their way when the app quits. Waiting for the count alone lets the
  // comparison below show any wrong step.
  EXPECT_TRUE(StepUntil([&] { return world->services.LaunchSteps().size() >= launch.steps.size(); }));
  EXPECT_EQ(world->services.LaunchSteps(), launch.steps);
  if (launch.check) launch.check(*this);
}

void LaunchTest::Start() {
  Restart();
  world.emplace(NkSample::WorldOptions{.channel = channel, .cdnFolder = folder / "cdn", .cdnUrl = cdnUrl});
  BuildScene(NkGame::MakeLaunchProcedures());
  m_Watch = Add<NkSample::LaunchWatch>();
  FrameworkComponent::Find<NkPlatform::CustomLocalizationComponent>()->GetStringEvent.Add(&IdAndArguments);
  const auto procedures = FrameworkComponent::Find<ProcedureComponent>();
  // Added before the first frame, which enters the first procedure. Look comes first so that a
  // text set before the change of procedure also precedes it in the trace.
  procedures->procedureEntered.Add([this](const ProcedureBase& procedure) {
    Look();
    m_Trace += " " + NkBase::ShortTypeName(typeid(procedure)).substr(std::string_view("Procedure").size());
  });
  Step();
}

void LaunchTest::Look() {
  const std::string status = ProgressStatus::Current().value_or(ProgressStatus()).text;
  // Notes a text once for as long as it stays. The same text counts again if another, or none, was
  // seen in between.
  if (std::exchange(m_Status, status) != status && !status.empty()) Note("", status);
}

void LaunchTest::Note(const std::string& mark, const std::string& text) {
  texts.push_back(text);
  // How often the download reports its progress is a matter of timing.
  if (!text.starts_with("1010")) m_Trace += " " + mark + text.substr(0, text.find(' '));
}

void LaunchTest::Answer(char letter, const Launch& launch) {
  const Prompt prompt = *Prompt::Current();
  EXPECT_EQ(prompt.title, "1023");
  Note("?", prompt.message);
  if ((letter == 'm' || letter == 'l') && launch.mend) launch.mend(*this);
  if (letter == 'l') {
    m_Left = prompt;
    return;
  }
  letter == 'n' ? prompt.Cancel() : prompt.Confirm();
  // Catches a text that the button's callback has set, before the next frame can replace it.
  Look();
}

}  // namespace NkTest
