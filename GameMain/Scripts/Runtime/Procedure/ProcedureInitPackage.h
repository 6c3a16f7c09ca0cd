#pragma once

#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// Initialises the asset package from what is on the device.
class ProcedureInitPackage final : public NkHost::ProcedureBase {
  void OnEnter() override;

  NkBase::Task<> InitPackage();
  void Retry();
};

}  // namespace NkGame
