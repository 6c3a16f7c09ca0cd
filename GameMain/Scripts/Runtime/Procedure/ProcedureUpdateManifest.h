#pragma once

#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// Fetches the manifest of the current package version.
class ProcedureUpdateManifest final : public NkHost::ProcedureBase {
  void OnEnter() override;

  NkBase::Task<> UpdateManifest();
};

}  // namespace NkGame
