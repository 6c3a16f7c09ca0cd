#pragma once

#include <string>

#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// Runs the downloader. A retry makes a new one, for what is still missing.
class ProcedureDownloadFile final : public NkHost::ProcedureBase {
  void OnEnter() override;

  NkBase::Task<> BeginDownload();
  void OnDownloadError(const std::string& error);
};

}  // namespace NkGame
