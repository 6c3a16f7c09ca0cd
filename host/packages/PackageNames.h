#pragma once

#include <string>
#include <string_view>

#include "foundation/Bytes.h"

// What a package's files are called, on the server, in the app and in the cache alike.
namespace NkHost {

/// Whether a name from outside is safe as part of a file's name and of an address: 1 to 200 ASCII letters,
/// digits and "._+-", without "..".
bool IsPlainName(std::string_view name);
/// Throws PackageError when it is not.
void RequirePlainName(std::string_view name);

/// The file that holds a channel's current version, as text. Built-in files have an empty channel.
std::string VersionFileName(std::string_view package, std::string_view channel);
std::string ManifestFileName(std::string_view package, std::string_view version);

/// The version that a version file names. Throws PackageError unless that is a plain name.
std::string ParseVersionFile(const std::string& fileName, NkBase::ByteView file);

}  // namespace NkHost
