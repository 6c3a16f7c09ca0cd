#pragma once

#include <utility>

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "sample/app/SampleScene.h"
#include "tests/support/EngineTest.h"

namespace NkTest {

/// An engine in which the sample's scene can be started, once the test has prepared what it will find.
class GameTest : public EngineTest {
 protected:
  /// Builds the scene and runs its first frame, which starts every component and enters the first of the
  /// procedures. Call it again after Restart.
  void StartGame(NkHost::ProcedureList procedures = {}) {
    BuildScene(std::move(procedures));
    Step();
  }

  /// The same without the frame.
  static void BuildScene(NkHost::ProcedureList procedures = {}) {
    NkSample::SampleScene::Build(std::move(procedures));
    // The registry fills itself once per process, and a test may launch more than once.
    if (NkGame::GameModule::IsValid()) NkGame::GameModule::InitFrameWorkComponents();
  }
};

}  // namespace NkTest
