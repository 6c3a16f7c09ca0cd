#pragma once

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"
#include "sample/app/SampleScene.h"
#include "tests/support/TemporaryFolder.h"

namespace NkBench {

/// The sample's scene, started without procedures in an engine on stepped time. Its log is not shown.
class BenchGame {
 public:
  BenchGame() {
    NkSample::SampleScene::Build({});
    // The registry fills itself once per process, and a benchmark launches once per round.
    if (NkGame::GameModule::IsValid()) NkGame::GameModule::InitFrameWorkComponents();
    Step();
  }

  void Step() { m_Engine.Step(std::chrono::milliseconds(1)); }

 private:
  struct Silence {
    Silence() {
      NkHost::EngineLog::SetOutput([](NkHost::LogChannel, std::string_view) {});
    }
  };

  Silence m_Silence;
  NkTest::TemporaryFolder m_Folder;
  NkHost::Engine m_Engine{{.platform = NkHost::RuntimePlatform::Android,
                           .resourcesPath = NK_SOURCE_FOLDER "/sample/resources",
                           .persistentDataPath = m_Folder / "data",
                           .temporaryCachePath = m_Folder / "cache"}};
};

}  // namespace NkBench
