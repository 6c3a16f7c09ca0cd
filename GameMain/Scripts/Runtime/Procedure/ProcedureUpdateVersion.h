#pragma once

#include <string>

#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// Learns which version of the asset package is current. Without a network it offers the offline road.
class ProcedureUpdateVersion final : public NkHost::ProcedureBase {
  void OnEnter() override;

  void StartRequest() { StartRoutine(GetStaticVersion()); }
  NkBase::Task<> GetStaticVersion();
  void Accept(std::string version);
};

}  // namespace NkGame
