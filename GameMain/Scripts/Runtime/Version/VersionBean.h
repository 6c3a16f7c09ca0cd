#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace NkGame {

/// The asset package's version file.
struct VersionBean {
  /// A member that is missing stays empty. Throws when the text is no such record.
  static VersionBean FromJson(std::string_view text);

  std::string internalGameVersion;
  std::string resourceVersion;
  std::string codeVersion;
  std::string configVersion;
  std::int32_t buildId = 0;
};

}  // namespace NkGame
