#pragma once

#include <string>

namespace Rv3::SDK::Define {

/// A version record with the test environment's values, for the game logic.
struct PellVersionInfo {
  bool IsAudit = false;
  std::string AuditResVersion = "1.0.7";
  std::string ResVersion = "1.0.6";
  std::string ResUrlCdn = "https://storage-test.nk.example/Hotfixfiletest/ResVersion/";
  std::string ResUrlOss = ResUrlCdn;
  std::string AppUpdateUrl = "https://store.example/app/nk";
};

}  // namespace Rv3::SDK::Define
