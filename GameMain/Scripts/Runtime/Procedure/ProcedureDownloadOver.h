#pragma once

#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// Reports that the package is up to date, whether or not anything was downloaded.
class ProcedureDownloadOver final : public NkHost::ProcedureBase {
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace NkGame
