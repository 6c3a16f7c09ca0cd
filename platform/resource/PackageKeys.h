#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace NkPlatform {

/// The settings that an app shares with the packer. The two scrambling keys only keep the curious out; what
/// is trusted is decided by the public key.
struct PackageKeys {
  static constexpr std::string_view RESOURCE_PATH = "Settings/PackageKeys";

  std::uint8_t bundleKey = 0;
  std::string manifestKey;
  /// Empty until the publisher has made a key pair.
  std::string publicKey;

  /// From the built-in resources. When they are missing or malformed that is logged, and the keys are empty.
  static PackageKeys Load();
  /// Throws FormatError, which never quotes the text.
  static PackageKeys Parse(std::string_view json);
  std::string ToJson() const;
};

}  // namespace NkPlatform
