#pragma once

#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// Works out what is missing, and asks the player before any of it is downloaded.
class ProcedureCreateDownloader final : public NkHost::ProcedureBase {
  void OnEnter() override;

  NkBase::Task<> CreateDownloader();
};

}  // namespace NkGame
