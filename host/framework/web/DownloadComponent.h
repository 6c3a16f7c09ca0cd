#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <string>

#include "host/framework/FrameworkComponent.h"
#include "host/framework/web/DownloadEvents.h"
#include "host/framework/web/Transfers.h"

namespace NkHost {

/// Downloads files side by side. Each download ends, later, in a DownloadSuccessEventArgs or a
/// DownloadFailureEventArgs that carries its serial id and user data.
class DownloadComponent final : public FrameworkComponent {
 public:
  /// In bytes a second, on average over each stall window: a download that brings less has stalled, once
  /// all the transfers under way together bring less (see HttpRequest). A download may take as long as
  /// that allows.
  static constexpr std::uint32_t MINIMUM_RATE = 1 << 10;

  /// Answers the serial id. Makes missing folders. The path keeps what it held until the whole file is there.
  int AddDownload(const std::filesystem::path& path, std::string uri, std::any userData = {});

 private:
  void Report(int serialId, const std::string& error, const std::any& userData) const;
  void OnDestroy() override { m_Transfers.CancelAll(); }

  Transfers m_Transfers;
};

}  // namespace NkHost
