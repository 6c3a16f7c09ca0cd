#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"

namespace NkHost {

inline constexpr std::string_view SPRITE_COLLECTION_EXTENSION = ".asset";

/// What a package holds for a file of the project. Most files go in as they are. A sprite collection lists
/// the locations of its images, one to a line, and becomes a Bundle of them.
///
/// A missing file, or a listed one outside the project, is a PackageError.
NkBase::Bytes ImportAsset(const std::filesystem::path& projectFolder, const std::string& location);

}  // namespace NkHost
