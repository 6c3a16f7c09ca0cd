/*
 * Fixes the values that describe this build, all constant-initialized, so static initializers
 * elsewhere can read them in any order.
 */
#include "NkLibs/NkVersion.h"

namespace NkLibs {

const std::string_view NkVersion::Version = "0.5.8";
const std::int32_t NkVersion::BuildId = 4029;
const std::string_view NkVersion::VersionHash = "f2090cc839669e77";
const bool NkVersion::DisableHotfix = false;
const bool NkVersion::IsBasePkg = true;
// Weak, so that a program's own ordinary definition wins at link time; without the attribute the
// two would clash as duplicates.
[[gnu::weak]] const bool NkVersion::IsOnline = true;
const bool NkVersion::EnableSymbols = false;
const bool NkVersion::EnableSDKHotfix = true;
const EnumBuildMode NkVersion::BuildMode = EnumBuildMode::Release;
const std::string_view NkVersion::BuildTime = "2026-07-13 19:55:10";
const std::string_view NkVersion::WebGLChannel = "pellOversea";
const std::string_view NkVersion::WebGLDevFlag = "";
const std::string_view NkVersion::WebGLTarget = "Android";
const std::string_view NkVersion::PublishType = "official";

}  // namespace NkLibs
