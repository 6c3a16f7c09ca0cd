#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "NkLibs/Base/Singleton.h"

namespace Rv3::SDK {

/// The one way to the publisher's account SDK, and the way the app quits. Main thread only.
class PlatformLoginManager final : public NkLibs::Singleton<PlatformLoginManager> {
 public:
  static constexpr std::string_view EDITOR = "dev";
  static constexpr std::string_view DEV = "dev";
  static constexpr std::string_view PELL_OVERSEA = "pellOversea";
  static constexpr std::string_view WX = "wx";
  static constexpr std::string_view TAPTAP = "taptap";

  /// The build's channel and development flag, read from the device on first use and again while empty.
  std::string Channel() const;
  void SetChannel(std::string_view value);
  std::string DevFlag() const;
  void SetDevFlag(std::string_view value);

  /// These ask the device every time. What cannot be read is "dev" and the empty text.
  static std::string GetChannel();
  std::string GetDEVFlag() const;

  bool IsDev() const { return Channel() == DEV; }
  bool IsEditor() const { return Channel() == EDITOR; }
  /// Whether the build carries the publisher's SDK.
  bool IsInsertSDK() const { return !IsEditor() && !IsDev(); }
  bool IsTaptap() const { return Channel() == TAPTAP; }
  bool IsOversea() const { return IsInsertSDK() ? Channel() == PELL_OVERSEA : DEFAULT_CHANNEL == 1; }
  bool IsPell() const { return Channel() == PELL_OVERSEA || IsTaptap(); }
  bool IsWXMiniGame() const { return Channel() == WX; }
  bool IsTestOnline() const;

  void CloseApplication();

 private:
  /// The kind of channel assumed without an SDK; 1 is oversea.
  static constexpr std::int32_t DEFAULT_CHANNEL = 1;

  mutable std::string channel;
  mutable std::string devFlag;
};

}  // namespace Rv3::SDK
