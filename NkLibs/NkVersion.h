#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/EnumNames.h"

namespace NkLibs {

enum class EnumBuildMode : std::int32_t { Release, Debug };
BOOST_DESCRIBE_ENUM(EnumBuildMode, Release, Debug)

/// Describes the installed app. The values live in the library, not in this header, so downloaded game
/// logic reads those of the app it runs in and not those it was compiled against.
struct NkVersion {
  static const std::string_view Version;
  static const std::int32_t BuildId;
  static const std::string_view VersionHash;
  static const bool DisableHotfix;
  static const bool IsBasePkg;
  /// An online build takes its version record and addresses from the publisher's services and keeps the
  /// profiler off. A program is marked otherwise at link time, by defining this constant itself.
  static const bool IsOnline;
  static const bool EnableSymbols;
  static const bool EnableSDKHotfix;
  static const EnumBuildMode BuildMode;
  static const std::string_view BuildTime;
  static const std::string_view WebGLChannel;
  static const std::string_view WebGLDevFlag;
  static const std::string_view WebGLTarget;
  static const std::string_view PublishType;
};

}  // namespace NkLibs
