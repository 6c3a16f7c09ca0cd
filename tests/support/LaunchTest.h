#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/Prompt.h"
#include "sample/app/LaunchWatch.h"
#include "sample/app/LocalWorld.h"
#include "tests/support/AssetTest.h"

namespace NkTest {

class LaunchTest;

/// One launch, from the first frame until the app quits.
struct Launch {
  using Hook = void (*)(LaunchTest&);

  /// After the first frame.
  Hook prepare = nullptr;
  /// A letter for each pop-up: y confirms, n cancels, m runs `mend` and then confirms, and l runs `mend` and
  /// leaves the pop-up for the launch to take away.
  std::string answers;
  Hook mend = nullptr;

  /// The procedures entered, less "Procedure", and the ids of the texts on the screen. A pop-up's has a "?".
  std::string trace;
  /// As the tracker received them, in ascending order.
  std::vector<std::int32_t> steps;
  /// Part of why the game logic did not run. Empty when it is to run.
  std::string failure;
  Hook check = nullptr;
};

/// Whole launches on stepped time. At first the sample's own assets are published, as version "1".
class LaunchTest : public AssetTest {
 public:
  static constexpr const char* LOGIC_ASSET = "Assets/GameMain/AssetsHotfix/Assembly/GameLogic.dll.bytes";

  /// A process launches once, so all but the last run in a child process, on the same folders.
  void Play(const std::vector<Launch>& launches);

  /// Adds the files to the sample's, and has the version record name the result.
  void Publish(const std::string& version, const AssetFiles& changes);
  /// Takes the files with that extension off the content-delivery network, or puts them back.
  void Withhold(const std::string& extension) const;
  void Restore() const;

  using EngineTest::Logged;
  using EngineTest::LoggedErrors;
  using EngineTest::StepFor;
  using EngineTest::StepUntil;
  /// Makes the next frame this long, as the first one after a stay in the background is.
  void StayAway(NkHost::Duration time) { m_Away = time; }

  std::optional<NkSample::LocalWorld> world;
  std::string channel = "pellOversea";
  /// The content-delivery network, in place of the local one that serves the folder's "cdn".
  std::optional<std::string> cdnUrl;
  /// Every text that has been on the screen, with its arguments: "1007 2 0.1".
  std::vector<std::string> texts;
  std::vector<std::string> openedUrls;

 protected:
  void SetUp() override;

 private:
  void PlayHere(const Launch& launch);
  void Start();
  void Look();
  void Note(const std::string& mark, const std::string& text);
  void Answer(char letter, const Launch& launch);

  NkHost::Handle<NkSample::LaunchWatch> m_Watch;
  std::string m_Trace, m_Status;
  std::optional<NkHost::Prompt> m_Left;
  std::optional<NkHost::Duration> m_Away;
};

}  // namespace NkTest
