#pragma once

#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// The entrance. Applies the player's stored settings and, in a build that is not marked online, the
/// addresses of the server that was selected earlier.
class ProcedureLaunch final : public NkHost::ProcedureBase {
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  static void InitLanguageSettings();
  static void InitSoundSettings();
  static void InitUrlData();
};

}  // namespace NkGame
