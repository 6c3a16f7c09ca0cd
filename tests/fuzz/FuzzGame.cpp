/*
 * Runs the sample scene in an engine whose data and cache lie in a temporary folder, advancing 20
 * ms per step. The log output is set before the scene is built, so an exception logged during the
 * build ends the program too.
 */
#include "tests/fuzz/FuzzGame.h"

#include "NkLibs/Debug/DebugConst.h"
#include "NkLibs/NkConst.h"
#include "host/engine/EngineLog.h"
#include "sample/app/SampleScene.h"
#include "tests/fuzz/Fuzzer.h"

namespace NkTest {

using NkHost::LogChannel;

// The engine's paths need m_Folder, which is declared first and so constructed first.
FuzzGame::FuzzGame(std::string trackerUrl)
    : m_Engine({.platform = NkHost::RuntimePlatform::Android,
                .resourcesPath = NK_SOURCE_FOLDER "/sample/resources",
                .persistentDataPath = m_Folder / "data",
                .temporaryCachePath = m_Folder / "cache"}) {
  NkLibs::NkConst::SDK_TRACKER = std::move(trackerUrl);
  NkHost::EngineLog::SetOutput(
      [](LogChannel channel, std::string_view text) { Require(channel != LogChannel::Exception, text); });
  NkSample::SampleScene::Build({});
  Step();
  NkLibs::DebugConst::Log::EnableBySDK = true;
}

void FuzzGame::Step() { m_Engine.Step(std::chrono::milliseconds(20)); }

}  // namespace NkTest
