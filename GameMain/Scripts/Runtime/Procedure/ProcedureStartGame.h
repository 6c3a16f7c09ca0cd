#pragma once

#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// Reads the version file and, two seconds later, calls
///
///     static void GameApp::StartGameLogic();
///
/// Both go on after the procedure has been left, which is in its first frame.
class ProcedureStartGame final : public NkHost::ProcedureBase {
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  static NkBase::Task<> SetVersion();
  static NkBase::Task<> StartGame();
  static void RunMainLogicMethod();
};

}  // namespace NkGame
